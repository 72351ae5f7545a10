#pragma once
// An animation controller: parameters (float, bool, trigger) and a small state graph of clips.
// Each state plays one clip at scaled game time. Transitions:
//   - a trigger transition fires when its trigger is set (from any state, or from one state);
//     firing consumes the trigger;
//   - a bool transition fires while its bool has the given value;
//   - a state whose clip does not loop returns to its exit state when the clip ends.
// Clip events are raised through OnAnimationEvent when playback passes their time, once per pass
// (looping clips raise them every loop). A disabled animator keeps its parameters but plays
// nothing and raises nothing; pose is not modelled (the desktop shows bodies, not skeletons).
//
// Each Update: at most one transition (the first that applies, in the order added), then the
// events at time 0 of a state entered since the last Update, then the play head advances by the
// scaled frame time times `speed`. While that step is zero (time scale 0, speed 0) the animator
// stands still entirely: transitions and events wait for time to run again. A bool transition
// never re-enters the state it leads to; a trigger transition may (it restarts the state).
// Listeners may destroy the animator's object, even at once: raising stops there.
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"

#include <map>
#include <string>
#include <vector>

namespace engine
{

class Animator : public Component
{
public:
    // ---- parameters ----
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const; // 0 when never set
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    // How many times the trigger was set since the animator was made (for tests and bots).
    int TriggerCount(const std::string& name) const;

    // ---- the state graph (authoring) ----
    // The first state added is the entry state. `exitState` empty: stay at the clip's end.
    void AddState(const std::string& state, const AnimationClip& clip, const std::string& exitState = {});
    // `fromState` empty: from any state.
    void AddTriggerTransition(const std::string& trigger, const std::string& toState,
                              const std::string& fromState = {});
    void AddBoolTransition(const std::string& boolName, bool value, const std::string& toState,
                           const std::string& fromState = {});

    // ---- playback ----
    const std::string& CurrentState() const { return m_State; }
    float StateTime() const { return m_StateTime; } // seconds into the current state's clip
    void Play(const std::string& state); // jumps at once; its time-0 events come with the next Update
    float speed = 1.0f;

    ListenerList<const std::string&> OnAnimationEvent;

    ~Animator() override;
    void Update() override;

private:
    struct State
    {
        AnimationClip clip; // events sorted by time, inside the clip
        std::string exitState;
        bool exitWarned = false;
    };
    struct Transition
    {
        std::string parameter;
        bool isTrigger = true;
        bool boolValue = true;
        std::string fromState;
        std::string toState;
    };
    void Enter(const std::string& state);
    void Advance(float seconds);
    bool FireTransitions();
    // Raise the clip's events in (from, to], or at exactly 0 with `atStart`. False when raising had
    // to stop: the animator was destroyed, or a listener changed its state or graph.
    bool RaiseEvents(const AnimationClip& clip, float from, float to, bool atStart);
    bool ReachedEnd(State& state); // a non-looping clip ended; false when raising stopped

    std::map<std::string, float> m_Floats;
    std::map<std::string, bool> m_Bools;
    std::map<std::string, bool> m_Triggers;
    std::map<std::string, int> m_TriggerCounts;
    std::map<std::string, State> m_States;
    std::vector<Transition> m_Transitions;
    std::string m_EntryState;
    std::string m_State;
    float m_StateTime = 0.0f;
    bool m_StartEventsPending = false;
    long m_Revision = 0; // moves on at every state entry and graph change
};

} // namespace engine
