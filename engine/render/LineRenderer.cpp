/*
 * Returns the line's points in world space, as stored or carried there by the object's transform.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"

namespace engine
{

std::vector<glm::vec3> LineRenderer::WorldPoints() const
{
    if (useWorldSpace)
        return m_Points;
    const glm::mat4 toWorld = GetTransform().LocalToWorldMatrix();
    std::vector<glm::vec3> result;
    result.reserve(m_Points.size());
    // The w of 1 lets the matrix's translation apply.
    for (const glm::vec3& p : m_Points)
        result.push_back(glm::vec3(toWorld * glm::vec4(p, 1.0f)));
    return result;
}

} // namespace engine
