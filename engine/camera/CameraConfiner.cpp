/*
 * Limits a position to a stored box, axis by axis.
 */
#include "engine/camera/CameraConfiner.h"

namespace engine
{

void CameraConfiner::SetBounds(const glm::vec3& a, const glm::vec3& b)
{
    // Sorting each axis keeps the minimum at or below the maximum, as glm::clamp requires.
    m_Min = glm::min(a, b);
    m_Max = glm::max(a, b);
    m_HasBounds = true;
}

glm::vec3 CameraConfiner::Confine(const glm::vec3& position) const
{
    return m_HasBounds ? glm::clamp(position, m_Min, m_Max) : position;
}

} // namespace engine
