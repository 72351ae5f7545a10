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
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/input/ListenerList.h"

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
    void Play(const std::string& state);            // jumps at once
    float speed = 1.0f;

    ListenerList<const std::string&> OnAnimationEvent;

    void Update() override;

private:
    struct State
    {
        AnimationClip clip;
        std::string exitState;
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

    std::map<std::string, float> m_Floats;
    std::map<std::string, bool> m_Bools;
    std::map<std::string, bool> m_Triggers;
    std::map<std::string, int> m_TriggerCounts;
    std::map<std::string, State> m_States;
    std::vector<Transition> m_Transitions;
    std::string m_EntryState;
    std::string m_State;
    float m_StateTime = 0.0f;
};

} // namespace engine
