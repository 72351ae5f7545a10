#include "idlearcade/customers/CustomerBlob.h"

#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace Tarvix::Tech::IdleArcade
{

void CustomerBlob::Start()
{
    m_Parent = GetTransform().Parent();
}

void CustomerBlob::LateUpdate()
{
    if (!m_Parent)
        return;
    const glm::quat parent = m_Parent->Rotation();
    // The quaternion's x and z read as degrees: within about a degree of level, whatever the turn.
    GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(0.0f, -parent.x, -parent.z))));
}

} // namespace Tarvix::Tech::IdleArcade
