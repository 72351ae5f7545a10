/*
 * Runs a graph of named states, each playing one clip, and raises clip events as the play head
 * passes them. Update picks a transition, raises pending time-0 events and then advances the head;
 * a clip that ends may lead on to its exit state within the same call. States are changed through
 * Enter, which moves m_Revision on, and RaiseEvents compares that counter after each listener
 * call. When it returns false the animator may already be destroyed, so callers return at once
 * without touching a member.
 */
#include "engine/anim/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <memory>

namespace engine
{

namespace
{
constexpr const char* ANIMATOR_TAG = "Animator";
// Whole loops raised in one Update; a very short looping clip skips the rest instead of
// raising its events thousands of times in one frame.
constexpr int MAX_LOOPS_PER_UPDATE = 8;
} // namespace

Animator::~Animator()
{
    // Listeners still waiting in a raise in progress must not run for an animator that is gone.
    OnAnimationEvent.Clear();
}

// ---- parameters ----

void Animator::SetFloat(const std::string& name, float value)
{
    m_Floats[name] = value;
}

float Animator::GetFloat(const std::string& name) const
{
    const auto found = m_Floats.find(name);
    return found == m_Floats.end() ? 0.0f : found->second;
}

void Animator::SetBool(const std::string& name, bool value)
{
    m_Bools[name] = value;
}

bool Animator::GetBool(const std::string& name) const
{
    const auto found = m_Bools.find(name);
    return found != m_Bools.end() && found->second;
}

void Animator::SetTrigger(const std::string& name)
{
    m_Triggers[name] = true;
    // Counts every call, even while the trigger is still set; ResetTrigger and firing leave the
    // count alone.
    ++m_TriggerCounts[name];
}

void Animator::ResetTrigger(const std::string& name)
{
    const auto found = m_Triggers.find(name);
    if (found != m_Triggers.end())
        found->second = false;
}

bool Animator::IsTriggerSet(const std::string& name) const
{
    const auto found = m_Triggers.find(name);
    return found != m_Triggers.end() && found->second;
}

int Animator::TriggerCount(const std::string& name) const
{
    const auto found = m_TriggerCounts.find(name);
    return found == m_TriggerCounts.end() ? 0 : found->second;
}

// ---- the state graph ----

void Animator::AddState(const std::string& state, const AnimationClip& clip, const std::string& exitState)
{
    if (state.empty())
    {
        Log::Warning(ANIMATOR_TAG, fmt::format("a state needs a name; clip \"{}\" was not added", clip.name));
        return;
    }
    State added{clip, exitState};
    AnimationClip& own = added.clip;
    // Written as a negation so that a NaN length is caught too. Advance relies on a looping clip
    // having a length above zero: with zero its loop would never use up the step.
    if (!(own.length > 0.0f))
    {
        Log::Warning(ANIMATOR_TAG,
                     fmt::format("state \"{}\": clip \"{}\" has length {}; it plays as an instant, once",
                                 state, own.name, own.length));
        own.length = 0.0f;
        own.loop = false;
    }
    for (AnimationEvent& event : own.events)
        if (!(event.time >= 0.0f && event.time <= own.length))
        {
            // With a clip of 2 s, an event at 2.5 moves to 2 and one at -1 moves to 0; NaN fails
            // both comparisons and also lands on 0.
            const float inside = event.time > own.length ? own.length : 0.0f;
            Log::Warning(ANIMATOR_TAG,
                         fmt::format("state \"{}\": event \"{}\" at {} s is outside clip \"{}\" (0 to {} s); "
                                     "it is raised at {} s",
                                     state, event.function, event.time, own.name, own.length, inside));
            event.time = inside;
        }
    // RaiseEvents stops at the first event that is too late, so the order matters; the stable sort
    // keeps events with equal times in the order they were authored.
    std::stable_sort(own.events.begin(), own.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });

    const bool replacing = m_States.count(state) > 0;
    if (replacing)
        Log::Warning(ANIMATOR_TAG,
                     fmt::format("state \"{}\" added twice; the later clip \"{}\" replaces the earlier",
                                 state, own.name));
    m_States[state] = std::move(added);
    // A listener may call this while RaiseEvents is walking the clip just replaced; the new
    // revision makes it stop before it reads the old events again.
    ++m_Revision;
    if (m_EntryState.empty())
    {
        m_EntryState = state;
        Enter(state);
    }
    else if (replacing && state == m_State)
        Enter(state); // the clip under the play head changed: start it over
}

void Animator::AddTriggerTransition(const std::string& trigger, const std::string& toState,
                                    const std::string& fromState)
{
    // State names are not checked here, so a transition may be added before its states;
    // FireTransitions skips it until the target exists.
    m_Transitions.push_back(Transition{trigger, true, true, fromState, toState});
}

void Animator::AddBoolTransition(const std::string& boolName, bool value, const std::string& toState,
                                 const std::string& fromState)
{
    m_Transitions.push_back(Transition{boolName, false, value, fromState, toState});
}

// ---- playback ----

void Animator::Play(const std::string& state)
{
    if (m_States.count(state) == 0)
    {
        Log::Warning(ANIMATOR_TAG, fmt::format("Play: no state \"{}\"; staying in \"{}\"", state, m_State));
        return;
    }
    Enter(state);
}

void Animator::Enter(const std::string& state)
{
    m_State = state;
    m_StateTime = 0.0f;
    m_StartEventsPending = true;
    ++m_Revision;
}

void Animator::Update()
{
    if (!IsActiveAndEnabled() || m_State.empty())
        return;
    const float step = Time::DeltaTime() * speed;
    // The negated test also stops NaN, and a negative speed does not play backwards: the animator
    // stands still.
    if (!(step > 0.0f) || !std::isfinite(step))
        return;
    FireTransitions();
    if (m_StartEventsPending)
    {
        m_StartEventsPending = false;
        // The lookup cannot fail: Enter is only given names found in m_States, and states are
        // never removed.
        if (!RaiseEvents(m_States.at(m_State).clip, 0.0f, 0.0f, true))
            return;
    }
    Advance(step);
}

bool Animator::FireTransitions()
{
    for (const Transition& transition : m_Transitions)
    {
        if (!transition.fromState.empty() && transition.fromState != m_State)
            continue;
        // Checked before the trigger is consumed, so a trigger aimed at a state not yet added
        // stays set.
        if (m_States.count(transition.toState) == 0)
            continue;
        if (transition.isTrigger)
        {
            const auto trigger = m_Triggers.find(transition.parameter);
            if (trigger == m_Triggers.end() || !trigger->second)
                continue;
            trigger->second = false;
        }
        else if (GetBool(transition.parameter) != transition.boolValue || transition.toState == m_State)
            continue;
        Enter(transition.toState);
        return true;
    }
    return false;
}

// The play head is stored before each raise, so listeners read the new time and nothing is written
// after a raise that stopped.
void Animator::Advance(float seconds)
{
    const auto found = m_States.find(m_State);
    if (found == m_States.end())
        return;
    State& state = found->second;
    const AnimationClip& clip = state.clip;
    if (!clip.loop)
    {
        const float from = m_StateTime;
        // At 0.9 s of a 1 s clip, a step of 0.25 ends at 1; the left-over 0.15 is dropped, not
        // carried into the exit state.
        const float to = std::min(from + seconds, clip.length);
        m_StateTime = to;
        if (RaiseEvents(clip, from, to, false) && to >= clip.length)
            ReachedEnd(state);
        return;
    }
    float position = m_StateTime;
    float remaining = seconds;
    for (int loops = 1;; ++loops)
    {
        // For a 1 s clip at 0.75 with a step of 2.5, the remainder goes 2.25, 1.25, 0.25, so the
        // clip wraps three times and stops at 0.25. Landing exactly on the end counts as a wrap.
        if (position + remaining < clip.length)
        {
            m_StateTime = position + remaining;
            RaiseEvents(clip, position, m_StateTime, false);
            return;
        }
        remaining -= clip.length - position;
        m_StateTime = clip.length;
        if (!RaiseEvents(clip, position, clip.length, false))
            return;
        position = 0.0f;
        m_StateTime = 0.0f;
        if (!RaiseEvents(clip, 0.0f, 0.0f, true))
            return;
        // The remainder is now shorter than one clip, so the next round is the last and the head
        // still lands where the skipped loops would have left it.
        if (loops >= MAX_LOOPS_PER_UPDATE)
            remaining = std::fmod(remaining, clip.length);
    }
}

bool Animator::ReachedEnd(State& state)
{
    if (state.exitState.empty())
        return true;
    const auto exit = m_States.find(state.exitState);
    if (exit == m_States.end())
    {
        // An ended clip comes back here on every Update, so the warning is given once per state.
        if (!state.exitWarned)
            Log::Warning(ANIMATOR_TAG,
                         fmt::format("state \"{}\" exits to \"{}\", which was never added; it stays at its "
                                     "clip's end",
                                     m_State, state.exitState));
        state.exitWarned = true;
        return true;
    }
    Enter(exit->first);
    // Enter has just marked the time-0 events as pending; they are raised here instead, and would
    // come twice if the mark stayed. It is cleared first because a listener may enter another
    // state and set it again.
    m_StartEventsPending = false;
    return RaiseEvents(exit->second.clip, 0.0f, 0.0f, true);
}

bool Animator::RaiseEvents(const AnimationClip& clip, float from, float to, bool atStart)
{
    // Held here, not read from the animator: a listener may destroy it at once.
    const std::shared_ptr<LifeToken> token = LifeTokenPtr();
    const long revision = m_Revision;
    for (std::size_t i = 0; i < clip.events.size(); ++i)
    {
        const AnimationEvent& event = clip.events[i];
        if (atStart ? event.time > 0.0f : event.time > to)
            break; // sorted by time
        // The start is exclusive: with steps 0.4 to 0.5 and 0.5 to 0.6, an event at 0.5 is raised
        // only by the first.
        if (!atStart && event.time <= from)
            continue;
        const std::string function = event.function; // the clip may go with the animator
        OnAnimationEvent.Invoke(function);
        // The token must be tested first, since the other two checks read the animator itself.
        if (!token->alive || m_Revision != revision || !IsActiveAndEnabled())
            return false;
    }
    return true;
}

} // namespace engine
