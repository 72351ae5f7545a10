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

namespace
{
// The zoom view shown last; none when none is.
engine::Weak<IdleZoomView>& ShownZoom()
{
    static engine::Weak<IdleZoomView> shown;
    return shown;
}
} // namespace

void IdleZoomView::OnEnable()
{
    ShownZoom() = engine::WeakOf(this);
}

void IdleZoomView::OnDisable()
{
    if (ShownZoom().Get() == this)
        ShownZoom().Reset();
}

void IdleCameraFollow::LateUpdate()
{
    engine::SceneObject* target = m_Target.Get();
    if (!target)
        return;
    glm::vec3 at = target->GetTransform().Position();
    float closeness = 1.0f;
    if (const IdleZoomView* zoom = ShownZoom().Get())
    {
        at = zoom->GetTransform().Position();
        closeness = zoom->m_Closeness;
    }
    const glm::vec3 offset = Offset() * closeness;
    const float blend = 1.0f - std::exp(-m_Sharpness * engine::Time::DeltaTime());
    const glm::vec3 position = GetTransform().Position();
    GetTransform().SetPosition(position + (at + offset - position) * std::clamp(blend, 0.0f, 1.0f));
    // The usual direction of view, so the joystick's "up" stays up the screen.
    GetTransform().LookAt(GetTransform().Position() - offset + LOOK_AHEAD * closeness);
}

} // namespace game
