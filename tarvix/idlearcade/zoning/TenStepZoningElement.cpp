/*
 * Switches a marker's looks and runs its beat from one looping sequence that is built once and
 * then paused and resumed. Init has to come first: it makes the sequence that Highlight plays, and
 * it is also the call that pauses a beat already running.
 */
#include "idlearcade/zoning/TenStepZoningElement.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenManager.h"

namespace Tarvix::Tech
{
namespace
{
constexpr float PULSE_SCALE = 1.1f;
constexpr float HALF_BEAT = 0.3f;
} // namespace

void TenStepZoningElement::Init(int)
{
    engine::Transform& t = GetTransform();
    if (!m_Made)
    {
        engine::TweenManager& tweens = engine::Tweens(GetWorld());
        m_TweenSequence = tweens.CreateSequence();
        m_TweenSequence
            .Append(tweens.Scale(t, PULSE_SCALE * t.LocalScale(), HALF_BEAT).SetEase(engine::Ease::Flash))
            .Append(tweens.Scale(t, 1.0f, HALF_BEAT).SetEase(engine::Ease::Flash));
        // Not killed automatically, so later Init calls can reuse it, and run on unscaled time, so
        // the marker beats even while game time is stopped.
        m_TweenSequence.SetLoops(-1).SetAutoKill(false).SetUnscaled(true).SetLink(engine::WeakOf(this));
        m_Made = true;
    }
    if (m_TweenSequence.IsPlaying())
        m_TweenSequence.Pause();
    // A pause can fall in the middle of a beat, so the scale is put back to 1, the size each beat
    // ends on.
    t.SetLocalScale(glm::vec3(1.0f));
}

void TenStepZoningElement::Show(bool inactive, bool active, bool highlight)
{
    // Required looks: a missing one is an authoring mistake, said once per call.
    engine::SceneObject* looks[] = {m_Inactive.Get(), m_Active.Get(), m_Highlight.Get()};
    const bool on[] = {inactive, active, highlight};
    for (int i = 0; i < 3; ++i)
    {
        if (looks[i])
            looks[i]->SetActive(on[i]);
        else
            engine::Log::Error("TenStepZoningElement", "\"" + GetSceneObject().Name() + "\" lacks a look");
    }
}

void TenStepZoningElement::Inactive()
{
    Show(true, false, false);
}

void TenStepZoningElement::Active()
{
    Show(true, true, false); // the active look is drawn over the inactive one
}

void TenStepZoningElement::Highlight()
{
    if (m_Made)
        m_TweenSequence.Play();
    // Only the highlight look is switched on here; the other two stay as the last Inactive or
    // Active call left them.
    if (engine::SceneObject* highlight = m_Highlight.Get())
        highlight->SetActive(true);
}

void TenStepZoningElement::OnDestroy()
{
    if (m_Made)
        m_TweenSequence.Kill();
}

} // namespace Tarvix::Tech
