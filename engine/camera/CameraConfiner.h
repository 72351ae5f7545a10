#pragma once
// Keeps a virtual camera's position inside an axis-aligned box. Put it on the virtual camera's
// object; without bounds it does nothing.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine
{

class CameraConfiner : public Component
{
public:
    // The corners may come in any order.
    void SetBounds(const glm::vec3& a, const glm::vec3& b);
    void ClearBounds() { m_HasBounds = false; }
    bool HasBounds() const { return m_HasBounds; }
    const glm::vec3& Min() const { return m_Min; }
    const glm::vec3& Max() const { return m_Max; }

    glm::vec3 Confine(const glm::vec3& position) const;

private:
    glm::vec3 m_Min{0.0f};
    glm::vec3 m_Max{0.0f};
    bool m_HasBounds = false;
};

} // namespace engine
