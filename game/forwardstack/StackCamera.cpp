/*
 * Places the camera from the runner's position after each update; position and look-at point share
 * one anchor at height 0, so the viewing angle never changes.
 */
#include "game/forwardstack/StackCamera.h"

#include "engine/core/SceneObject.h"

namespace game
{

void StackCamera::LateUpdate()
{
    engine::SceneObject* target = m_Target.Get();
    if (!target)
        return;
    const glm::vec3 runner = target->GetTransform().Position();
    const glm::vec3 anchor{runner.x * m_SidewaysShare, 0.0f, runner.z};
    GetTransform().SetPosition(anchor + m_Offset);
    GetTransform().LookAt(anchor + m_LookAhead);
}

} // namespace game
