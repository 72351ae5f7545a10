#pragma once
// A handle to a running tween or sequence. Handles are weak: once the tween has been killed (or
// its world is gone) every call on it does nothing and the queries read as inactive, so a caller
// may keep one in a field and use it at any time.
//
// Settings (ease, delay, loops, relative, from, unscaled, auto-kill) apply before the tween
// starts, which is at its first step after the delay; set them right after creating it.
#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenOptions.h"
#include "engine/tween/ValueTween.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine
{

namespace detail
{
class TweenCore;
void WarnTween(std::string_view message);
} // namespace detail

class Tween
{
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenCore> core) : m_Core(std::move(core)) {}

    // ---- queries ----
    // Not killed. A finished tween without auto-kill stays active until killed.
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration() const; // one loop, seconds
    double Elapsed() const; // seconds since the delay began, loops included
    int CompletedLoops() const;

    // ---- settings ----
    Tween& SetEase(Ease ease, EaseShape shape = {});
    Tween& SetEase(EaseFunction curve);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart); // -1: endless
    Tween& SetRelative(bool relative = true); // the end value is a change from the start value
    Tween& SetUnscaled(bool unscaled = true); // real time: runs at time scale 0 (while paused)
    Tween& SetTimeScale(float scale);         // this tween's own speed; may change while it runs
    Tween& SetAutoKill(bool autoKill);        // false: a finished tween stays, to be restarted
    Tween& SetId(std::string id);
    Tween& SetTarget(const void* target);
    // The tween dies silently with `owner` (for callbacks that use a component or object).
    template <class T>
    Tween& SetLink(const Weak<T>& owner)
    {
        AddLink([owner] { return static_cast<bool>(owner); });
        return *this;
    }
    // Runs from the given end value to the current value (shown at once).
    Tween& From();
    // Starts at `value` instead of the current value (shown at once); the type must be the
    // tween's value type (glm::vec3 for moves and scales, glm::quat or glm::vec3 for rotations).
    template <class T>
    Tween& From(const T& value)
    {
        if (auto* core = dynamic_cast<detail::ValueTween<T>*>(Core()))
            core->StartFrom(value);
        else if (Core())
            detail::WarnTween("From(value): the value's type is not the tween's; ignored");
        return *this;
    }
    // Moves the end value while the tween runs (a moving destination).
    template <class T>
    Tween& ChangeEnd(const T& end)
    {
        if (auto* core = dynamic_cast<detail::ValueTween<T>*>(Core()))
            core->ChangeEnd(end);
        else if (Core())
            detail::WarnTween("ChangeEnd: the value's type is not the tween's; ignored");
        return *this;
    }

    // ---- callbacks ----
    Tween& OnStart(Callback callback);
    Tween& OnUpdate(Callback callback);       // after every step
    Tween& OnStepComplete(Callback callback); // end of every loop
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // ---- control ----
    Tween& Pause();
    Tween& Play();
    Tween& Restart(); // back to the start (and the delay), playing
    void Complete();  // jumps to the end, running the callbacks on the way; endless tweens ignore it
    void Kill(bool complete = false);

    // The engine-side state, for the manager and sequences. Null when the tween is gone.
    detail::TweenCore* Core() const;
    std::shared_ptr<detail::TweenCore> Lock() const { return m_Core.lock(); }

    bool operator==(const Tween& other) const { return Core() == other.Core(); }

private:
    void AddLink(std::function<bool()> check);

    std::weak_ptr<detail::TweenCore> m_Core;
};

} // namespace engine
