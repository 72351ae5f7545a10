/*
 * Switches a marker between its looks and pulses it while it is highlighted. Highlight saves the
 * rest scale, sets m_Pulsing and starts the tween; Init, Inactive and Active go through StopPulse,
 * which ends the tween and restores that scale.
 */
#include "idlearcade/zoning/ZoningElement.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

#include <string>

namespace Tarvix::Tech
{
namespace
{
constexpr float ZONING_PULSE_SCALE = 1.1f;
constexpr float PULSE_SECONDS = 0.5f;
} // namespace

void ZoningElement::Init(int levelNumber)
{
    StopPulse();
    if (engine::Text* label = m_LevelNumber.Get(); label && m_ShouldDisplayLevelNumber)
        label->text = std::to_string(levelNumber);
}

void ZoningElement::Show(bool inactive, bool active, bool highlight)
{
    if (engine::SceneObject* o = m_Inactive.Get())
        o->SetActive(inactive);
    if (engine::SceneObject* o = m_Active.Get())
        o->SetActive(active);
    if (engine::SceneObject* o = m_Highlight.Get())
        o->SetActive(highlight);
}

void ZoningElement::Inactive()
{
    StopPulse();
    Show(true, false, false);
}

void ZoningElement::Active()
{
    StopPulse();
    Show(false, true, false);
}

void ZoningElement::Highlight()
{
    Show(true, false, true);
    // A second Highlight must not read the scale again: in mid-pulse it is off the rest size, and
    // saving it would leave the marker at the wrong size afterwards.
    if (m_Pulsing)
        return;
    engine::Transform& t = GetTransform();
    m_RestScale = t.LocalScale();
    m_Pulsing = true;
    // Yoyo runs each second loop backwards, so the marker takes half a second to grow and half a
    // second to shrink.
    m_Pulse = engine::Tweens(GetWorld())
                  .Scale(t, ZONING_PULSE_SCALE * m_RestScale, PULSE_SECONDS)
                  .SetLoops(-1, engine::LoopType::Yoyo)
                  .SetUnscaled(true)
                  .SetLink(engine::WeakOf(this));
}

void ZoningElement::StopPulse()
{
    if (!m_Pulsing)
        return;
    m_Pulsing = false;
    m_Pulse.Kill();
    GetTransform().SetLocalScale(m_RestScale);
}

void ZoningElement::OnDestroy()
{
    // The scale is not restored, since the marker is going away.
    if (m_Pulsing)
        m_Pulse.Kill();
}

} // namespace Tarvix::Tech
