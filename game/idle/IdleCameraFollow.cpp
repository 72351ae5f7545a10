#include "game/idle/IdleCameraFollow.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace game
{

void IdleCameraFollow::Snap()
{
    if (engine::SceneObject* target = m_Target.Get())
    {
        const glm::vec3 at = target->GetTransform().Position();
        GetTransform().SetPosition(at + Offset());
        GetTransform().LookAt(at + LOOK_AHEAD);
    }
}

void IdleCameraFollow::LateUpdate()
{
    engine::SceneObject* target = m_Target.Get();
    if (!target)
        return;
    const glm::vec3 at = target->GetTransform().Position();
    const float blend = 1.0f - std::exp(-m_Sharpness * engine::Time::DeltaTime());
    const glm::vec3 position = GetTransform().Position();
    GetTransform().SetPosition(position + (at + Offset() - position) * std::clamp(blend, 0.0f, 1.0f));
    GetTransform().LookAt(GetTransform().Position() - Offset() + LOOK_AHEAD);
}

} // namespace game
