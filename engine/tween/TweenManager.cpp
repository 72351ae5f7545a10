/*
 * Holds the tweens and sequences of one world and steps them once per frame. New cores wait in a
 * pending list, join the active list at the start of the next Advance, and are dropped by Sweep
 * once they are killed or placed in a sequence. Calls that act on a group of tweens go through
 * ForEachLive, which works on a copy of both lists because callbacks may create or kill tweens.
 * While Advance is walking the active list, a flag puts off sweeping until the walk is over.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldService.h"
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <utility>

namespace engine
{

// Unlike Of, this does not install a manager, so the result may be null.
TweenManager* TweenManager::Find(World& world)
{
    return WorldService<TweenManager>::Find(world);
}

TweenManager& TweenManager::Of(World& world)
{
    if (TweenManager* found = Find(world))
        return *found;
    return WorldService<TweenManager>::Install(world, std::make_shared<TweenManager>(world),
                                               FrameStage::AfterRoutines,
                                               [](TweenManager& manager)
                                               {
                                                   const TimeState& time = manager.m_World.GetTime();
                                                   manager.Advance(time.deltaTime, time.unscaledDeltaTime);
                                               });
}

TweenManager::TweenManager(World& world) : m_World(world) {}

// Runs while the world is being torn down: drop the tweens without callbacks, as their targets
// and the objects their callbacks use are already gone.
TweenManager::~TweenManager()
{
    for (auto& core : m_Active)
        core->KillSilently();
    for (auto& core : m_Pending)
        core->KillSilently();
}

TweenManager& Tweens(World& world)
{
    return TweenManager::Of(world);
}

TweenManager& Tweens()
{
    return TweenManager::Of(CurrentWorld());
}

Tween TweenManager::Adopt(std::shared_ptr<detail::TweenCore> core, bool eased)
{
    // Set before the caller gets the handle, so a later SetEase wins over the default.
    if (eased)
        core->ease = m_DefaultEase;
    // A plain tween with a duration of -1 gets 0 and completes in its first step after the delay.
    if (core->duration < 0.0f)
        core->duration = 0.0f;
    // Made before the move below, which leaves `core` empty.
    Tween handle{std::weak_ptr<detail::TweenCore>(core)};
    m_Pending.push_back(std::move(core));
    return handle;
}

Tween TweenManager::AdoptFor(SceneObject& object, std::shared_ptr<detail::TweenCore> core, bool eased)
{
    // The address serves the by-target calls but can't tell whether the object still exists. The
    // link below does that, and it stays in place even if SetTarget later changes the address.
    core->target = &object;
    Weak<SceneObject> handle = object.Handle();
    core->links.push_back([handle] { return static_cast<bool>(handle); });
    return Adopt(std::move(core), eased);
}

Sequence TweenManager::CreateSequence()
{
    // Does not go through Adopt, so the manager's default ease is not applied to a sequence.
    auto core = std::make_shared<detail::SequenceCore>();
    Sequence handle(core);
    m_Pending.push_back(std::move(core));
    return handle;
}

std::uint32_t TweenManager::NextSeed(std::uint32_t requested)
{
    // 0 asks for a drawn seed; any other value is returned unchanged, so the same request can be
    // repeated.
    return requested != 0 ? requested : static_cast<std::uint32_t>(m_Seeds());
}

Tween TweenManager::Fade(std::function<float()> getter, std::function<void(float)> setter, float end,
                         float duration)
{
    // Clamps each written value, not the end value: an ease that overshoots to 1.1 writes 1.0.
    auto clamped = [setter = std::move(setter)](const float& v) { setter(std::clamp(v, 0.0f, 1.0f)); };
    return Adopt(
        std::make_shared<detail::ValueTween<float>>(std::move(getter), std::move(clamped), end, duration));
}

Tween TweenManager::Size(std::function<glm::vec2()> getter, std::function<void(const glm::vec2&)> setter,
                         const glm::vec2& end, float duration)
{
    return Adopt(
        std::make_shared<detail::ValueTween<glm::vec2>>(std::move(getter), std::move(setter), end, duration));
}

void TweenManager::Advance(float scaledDelta, float realDelta)
{
    for (auto& core : m_Pending)
        m_Active.push_back(std::move(core));
    // The moved-from entries are null and must be gone before any callback runs, since ForEachLive
    // and Sweep dereference every entry.
    m_Pending.clear();

    // While this is set, ForEachLive does not sweep. Erasing during the loop would shift the
    // entries and leave `count` beyond the end.
    m_Advancing = true;
    const size_t count = m_Active.size(); // tweens created from here on wait for the next frame
    for (size_t i = 0; i < count; ++i)
    {
        std::shared_ptr<detail::TweenCore> core = m_Active[i]; // a copy: callbacks may kill it
        // An earlier callback in this same loop may have killed the tween or moved it into a
        // sequence, so the state is tested on reaching it.
        if (core->IsKilled() || core->InSequence())
            continue;
        // Checked before the step, because the step writes to the target.
        if (!core->LinksHold())
        {
            core->KillSilently();
            continue;
        }
        // With a frame of 0.02 s and a time scale of 0.5 the tween moves 0.01 s. An unscaled tween
        // keeps moving when the scaled delta is 0, but its own time scale still applies.
        const double delta =
            (core->unscaled ? realDelta : scaledDelta) * static_cast<double>(core->timeScale);
        core->Step(delta);
    }
    m_Advancing = false;
    Sweep();
}

void TweenManager::Sweep()
{
    auto gone = [](const std::shared_ptr<detail::TweenCore>& core)
    { return core->IsKilled() || core->InSequence(); };
    // The remaining tweens keep their order, so they are stepped in the order they were added.
    m_Active.erase(std::remove_if(m_Active.begin(), m_Active.end(), gone), m_Active.end());
    m_Pending.erase(std::remove_if(m_Pending.begin(), m_Pending.end(), gone), m_Pending.end());
}

// Returns how many tweens `visit` accepted. State is tested just before each visit: if the first
// of three tweens kills the second from a callback, the second is skipped and KillAll returns 2.
template <class Visit>
int TweenManager::ForEachLive(Visit visit)
{
    // Copies: killing with completion runs callbacks, which may create or kill tweens.
    std::vector<std::shared_ptr<detail::TweenCore>> cores = m_Active;
    cores.insert(cores.end(), m_Pending.begin(), m_Pending.end());
    int touched = 0;
    for (auto& core : cores)
        if (!core->IsKilled() && !core->InSequence() && visit(*core))
            ++touched;
    if (!m_Advancing)
        Sweep();
    return touched;
}

int TweenManager::KillAll(bool complete)
{
    // With `complete`, a tween still waiting in the pending list first runs through its delay and
    // loops. Tweens created by callbacks meanwhile are not in the copy and survive.
    return ForEachLive(
        [&](detail::TweenCore& core)
        {
            core.Kill(complete);
            return true;
        });
}

int TweenManager::Kill(const std::string& id, bool complete)
{
    return ForEachLive(
        [&](detail::TweenCore& core)
        {
            // Several tweens may share an id and all of them are killed. Those inside a sequence
            // are passed over.
            if (core.id != id)
                return false;
            core.Kill(complete);
            return true;
        });
}

int TweenManager::KillTarget(const void* target, bool complete)
{
    // Null is the default target, so without this test it would match every tween that has none.
    if (!target)
        return 0;
    return ForEachLive(
        [&](detail::TweenCore& core)
        {
            if (core.target != target)
                return false;
            core.Kill(complete);
            return true;
        });
}

int TweenManager::KillTarget(const Transform* transform, bool complete)
{
    // AdoptFor stores the address of the owning object, so the transform's own address would match
    // none of those tweens. The cast picks the overload above.
    return transform ? KillTarget(static_cast<const void*>(&transform->Owner()), complete) : 0;
}

int TweenManager::PauseTarget(const void* target)
{
    return ForEachLive(
        [&](detail::TweenCore& core)
        {
            if (!target || core.target != target)
                return false;
            core.Pause();
            return true;
        });
}

int TweenManager::PlayTarget(const void* target)
{
    return ForEachLive(
        [&](detail::TweenCore& core)
        {
            if (!target || core.target != target)
                return false;
            // Play has no effect on a finished tween, yet that tween is still counted in the
            // result.
            core.Play();
            return true;
        });
}

bool TweenManager::IsTweening(const void* target) const
{
    // Paused and finished tweens don't count, while one waiting out its delay does. The pending
    // list is searched too, so a tween created this frame is found at once.
    auto matches = [&](const std::shared_ptr<detail::TweenCore>& core)
    { return !core->IsKilled() && !core->InSequence() && core->target == target && core->IsPlaying(); };
    return target && (std::any_of(m_Active.begin(), m_Active.end(), matches) ||
                      std::any_of(m_Pending.begin(), m_Pending.end(), matches));
}

int TweenManager::ActiveCount() const
{
    // Dead entries can remain until the next sweep, so the list sizes would be too high. Paused
    // tweens, and finished ones without auto-kill, are included.
    auto live = [](const std::shared_ptr<detail::TweenCore>& core)
    { return !core->IsKilled() && !core->InSequence(); };
    return static_cast<int>(std::count_if(m_Active.begin(), m_Active.end(), live) +
                            std::count_if(m_Pending.begin(), m_Pending.end(), live));
}

} // namespace engine
