/*
 * Passes each call on a tween handle to the shared core behind it. The calls first look the core
 * up through its weak pointer and treat a missing or killed one as gone, so queries fall back to
 * false or zero and setters still return the handle for chaining. Settings and callbacks are only
 * stored here. The core reads them later, when the manager steps it or when Complete or Kill
 * pushes it forward.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace engine
{

namespace detail
{
void WarnTween(std::string_view message)
{
    Log::Warning("Tween", message);
}
} // namespace detail

detail::TweenCore* Tween::Core() const
{
    // Both tests are needed: a killed core can stay in memory until the manager sweeps its lists,
    // and the lock alone would still find it.
    auto core = m_Core.lock();
    if (!core || core->IsKilled())
        return nullptr;
    // The manager or sequence still holds it, so the raw pointer outlives this call.
    return core.get();
}

bool Tween::IsActive() const
{
    return Core() != nullptr;
}
bool Tween::IsPlaying() const
{
    auto* c = Core();
    // Also true during the delay and before the first step, as a core begins in the playing state.
    return c && c->IsPlaying();
}
bool Tween::IsComplete() const
{
    auto* c = Core();
    return c && c->IsComplete();
}
float Tween::Duration() const
{
    auto* c = Core();
    return c ? static_cast<float>(c->LoopDuration()) : 0.0f;
}
double Tween::Elapsed() const
{
    auto* c = Core();
    return c ? c->Position() : 0.0;
}
int Tween::CompletedLoops() const
{
    auto* c = Core();
    return c ? c->CompletedLoops() : 0;
}

Tween& Tween::SetEase(Ease ease, EaseShape shape)
{
    if (auto* c = Core())
    {
        c->ease = ease;
        c->easeShape = shape;
        // EasedFraction prefers a custom curve, so one left from an earlier call would hide the
        // ease chosen here.
        c->customEase = nullptr;
    }
    return *this;
}
Tween& Tween::SetEase(EaseFunction curve)
{
    // The named ease stays stored underneath, so passing an empty function goes back to it.
    if (auto* c = Core())
        c->customEase = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds)
{
    auto* c = Core();
    if (c && c->InSequence())
        detail::WarnTween("SetDelay: the tween is already placed in a sequence; set it before adding it");
    else if (c && !c->IsStarted())
        c->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type)
{
    auto* c = Core();
    if (c && c->InSequence())
        detail::WarnTween("SetLoops: the tween is already placed in a sequence; set it before adding it");
    else if (c && !c->IsStarted())
    {
        // A count of -5 is stored as -1, and 0 is kept but plays as one loop. With a delay of 1 s,
        // a loop of 2 s and 3 loops, the core spans 1 + 2 * 3 = 7 s.
        c->loops = loops < 0 ? -1 : loops;
        c->loopType = type;
    }
    return *this;
}
Tween& Tween::SetRelative(bool relative)
{
    if (auto* c = Core(); c && !c->IsStarted())
        c->relative = relative;
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled)
{
    if (auto* c = Core())
        c->unscaled = unscaled;
    return *this;
}
Tween& Tween::SetTimeScale(float scale)
{
    // At 0 the tween stands still but still counts as playing, and once started its OnUpdate goes
    // on running at each step.
    if (auto* c = Core())
        c->timeScale = std::max(0.0f, scale);
    return *this;
}
Tween& Tween::SetAutoKill(bool autoKill)
{
    if (auto* c = Core())
        c->autoKill = autoKill;
    return *this;
}
Tween& Tween::SetId(std::string id)
{
    if (auto* c = Core())
        c->id = std::move(id);
    return *this;
}
Tween& Tween::SetTarget(const void* target)
{
    if (auto* c = Core())
        c->target = target;
    return *this;
}
void Tween::AddLink(std::function<bool()> check)
{
    if (auto* c = Core())
        c->links.push_back(std::move(check));
}

Tween& Tween::From()
{
    // Every value tween knows how to reverse itself; other kinds (punch, shake, path) have no end value.
    auto* c = Core();
    // A cast of null gives null, so without this return a dead handle would fall through to the
    // warning.
    if (!c)
        return *this;
    // The handle doesn't know the value type, so it is found by trying each one. A new value type
    // needs its own branch here.
    if (auto* f = dynamic_cast<detail::ValueTween<float>*>(c))
        f->ReverseDirection();
    else if (auto* i = dynamic_cast<detail::ValueTween<int>*>(c))
        i->ReverseDirection();
    else if (auto* v2 = dynamic_cast<detail::ValueTween<glm::vec2>*>(c))
        v2->ReverseDirection();
    else if (auto* v3 = dynamic_cast<detail::ValueTween<glm::vec3>*>(c))
        v3->ReverseDirection();
    else if (auto* v4 = dynamic_cast<detail::ValueTween<glm::vec4>*>(c))
        v4->ReverseDirection();
    else if (auto* q = dynamic_cast<detail::ValueTween<glm::quat>*>(c))
        q->ReverseDirection();
    else
        detail::WarnTween("From(): this kind of tween has no end value to start from; ignored");
    return *this;
}

// Each event has one slot, so a second call replaces the first callback. Restart keeps the started
// flag, so OnStart does not run again.
Tween& Tween::OnStart(Callback callback)
{
    if (auto* c = Core())
        c->onStart = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback)
{
    if (auto* c = Core())
        c->onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback)
{
    if (auto* c = Core())
        c->onStepComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback)
{
    if (auto* c = Core())
        c->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback)
{
    if (auto* c = Core())
        c->onKill = std::move(callback);
    return *this;
}

Tween& Tween::Pause()
{
    if (auto* c = Core())
        c->Pause();
    return *this;
}
Tween& Tween::Play()
{
    if (auto* c = Core())
        c->Play();
    return *this;
}
Tween& Tween::Restart()
{
    // Called from OnComplete, this clears the complete flag before Step tests it for auto-kill, so
    // the tween lives on.
    if (auto* c = Core())
        c->Restart();
    return *this;
}
void Tween::Complete()
{
    // Holds a shared pointer for the whole call: a callback may kill this tween and sweep the
    // manager's lists, which could otherwise destroy the core while its own method is running.
    if (auto core = m_Core.lock(); core && !core->IsKilled())
        core->Complete();
}
void Tween::Kill(bool complete)
{
    if (auto core = m_Core.lock(); core && !core->IsKilled())
        core->Kill(complete);
}

} // namespace engine
