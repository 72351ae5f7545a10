#pragma once
// The shared state of one tween or sequence: timing, loops, callbacks and liveness. Callers hold
// `Tween` handles; the manager (or the sequence that contains it) owns the core.
//
// Time inside a core, in seconds: first `delay`, then `loops` loops of `LoopDuration()` each.
// A step moves forward through that time, crossing loop ends one at a time so that every loop's
// end value is reached and its callbacks run in order:
//   OnStart         once, when the delay has passed (start values are read here)
//   OnUpdate        once per step, after the new value is set
//   OnStepComplete  at the end of every loop
//   OnComplete      once, at the end of the last loop (never for endless loops)
//   OnKill          once, when killed or, with auto-kill, right after OnComplete
// A core whose target is destroyed is killed silently: no callback runs, nothing is touched.
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"

#include <functional>
#include <string>
#include <vector>

namespace engine::detail
{

class TweenCore
{
public:
    using Callback = std::function<void()>;

    virtual ~TweenCore() = default;

    // ---- settings, read when the core starts ----
    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1; // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseShape easeShape;
    EaseFunction customEase;
    bool relative = false;
    bool unscaled = false;
    float timeScale = 1.0f;
    bool autoKill = true;
    std::string id;
    const void* target = nullptr;
    // Every check must hold for the core to live on; one failing kills it silently.
    std::vector<std::function<bool()>> links;

    Callback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state ----
    bool IsStarted() const { return m_Started; }
    bool IsComplete() const { return m_Complete; }
    bool IsKilled() const { return m_Killed; }
    bool IsPlaying() const { return m_Playing && !m_Complete && !m_Killed; }
    bool InSequence() const { return m_InSequence; }
    double Position() const { return m_Position; }
    int CompletedLoops() const { return m_LoopIndex; }
    bool IsEndless() const { return loops < 0 && LoopDuration() > 0.0; }
    // Delay plus every loop; a very large number for endless cores.
    double Span() const;
    virtual double LoopDuration() const { return duration; }

    // ---- control ----
    void Step(double seconds);      // moves forward; does nothing while paused (unless in a sequence)
    void SeekBack(double position); // moves backwards without callbacks (sequences use it)
    void Pause() { m_Playing = false; }
    void Play();
    void Restart();
    void Complete(); // to the end of the last loop, with callbacks; endless cores ignore it
    void Kill(bool complete);
    void KillSilently();
    // False once a link has failed (its target was destroyed).
    virtual bool LinksHold() const;
    void MarkInSequence() { m_InSequence = true; }

protected:
    float EasedFraction(float linear) const;
    // Reads start values; called once, when the delay has passed.
    virtual void Begin() {}
    // Shows the core at `time` into loop `loopIndex`; `time` already runs backwards on yoyo loops.
    virtual void Render(double time, int loopIndex) = 0;
    // Puts a restarting loop back to its beginning (sequences rewind their children).
    virtual void Rewind() {}
    virtual void KillChildren(bool silently) {}

private:
    int LoopCount() const;
    void RenderNow();
    void Fire(const Callback& callback);
    bool Halted() const { return m_Killed || (!m_Playing && !m_InSequence && !m_Forcing); }

    bool m_Playing = true;
    bool m_Started = false;
    bool m_Complete = false;
    bool m_Killed = false;
    bool m_InSequence = false;
    bool m_Forcing = false;
    bool m_RewindPending = false;
    double m_Position = 0.0; // seconds since the delay began
    int m_LoopIndex = 0;
    double m_LoopTime = 0.0;
};

} // namespace engine::detail
