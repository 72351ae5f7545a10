/*
 * Moves the camera towards a point at a fixed offset from the player, or from the zoom view
 * enabled last. Zoom views put themselves in the world's list of enabled components, and
 * LateUpdate reads the end of that list each frame, so hiding one hands the camera back to the
 * view before it or to the player.
 */
#include "game/idle/IdleCameraFollow.h"

#include "engine/core/EnabledComponents.h"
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
// The zoom view shown last in `world`; nullptr when none is.
const IdleZoomView* ShownZoom(const engine::World& world)
{
    const auto* enabled = engine::EnabledComponents<IdleZoomView>::In(world);
    return enabled && !enabled->empty() ? enabled->back().Get() : nullptr;
}
} // namespace

void IdleZoomView::OnEnable()
{
    engine::EnabledComponents<IdleZoomView>::Add(*this);
}

void IdleZoomView::OnDisable()
{
    engine::EnabledComponents<IdleZoomView>::Remove(*this);
}

void IdleCameraFollow::LateUpdate()
{
    engine::SceneObject* target = m_Target.Get();
    // Without a player the camera stays put, even while a zoom view is shown.
    if (!target)
        return;
    glm::vec3 at = target->GetTransform().Position();
    float closeness = 1.0f;
    if (const IdleZoomView* zoom = ShownZoom(GetWorld()))
    {
        at = zoom->GetTransform().Position();
        closeness = zoom->m_Closeness;
    }
    // A closeness of 0.5 halves the offset: (0, 21, -12) becomes (0, 10.5, -6), half as far away
    // at the same angle.
    const glm::vec3 offset = Offset() * closeness;
    // Exponential easing closes the same share of the gap per second at any frame rate. With a
    // sharpness of 6 and a frame of 1/60 s it covers 1 - exp(-0.1), about 9.5 percent.
    const float blend = 1.0f - std::exp(-m_Sharpness * engine::Time::DeltaTime());
    const glm::vec3 position = GetTransform().Position();
    GetTransform().SetPosition(position + (at + offset - position) * std::clamp(blend, 0.0f, 1.0f));
    // The usual direction of view, so the joystick's "up" stays up the screen.
    GetTransform().LookAt(GetTransform().Position() - offset + LOOK_AHEAD * closeness);
}

} // namespace game
