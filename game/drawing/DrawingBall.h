#pragma once
// The drawing mode's ball: it waits where the level put it, held still, until it is released
// (the drawn tube stands, or the wait ran out); then physics rolls it. It wins the level by
// touching the goal and loses it by falling out of the level, by coming to rest elsewhere, or by
// rolling too long, and says which on the bus (OnPlayerWon, OnPlayerDead) once.
#include "engine/core/Component.h"

#include <string>

namespace game
{

class DrawingBall : public engine::Component
{
public:
    static constexpr const char* FELL = "The ball fell";
    static constexpr const char* STOPPED = "The ball stopped short of the goal";
    static constexpr const char* TOO_SLOW = "The ball rolled too long";

    enum class Phase
    {
        Waiting,
        Rolling,
        Ended,
    };

    void Awake() override;
    void FixedUpdate() override;

    // Waiting -> Rolling; later calls do nothing.
    void Release();
    // Called by the goal's trigger.
    void ReachGoal();

    Phase GetPhase() const { return m_Phase; }
    bool Won() const { return m_Won; }
    // What ended a lost level, for the fail screen; empty otherwise.
    const std::string& DeathCause() const { return m_DeathCause; }
    float RollSeconds() const { return m_RollSeconds; }

private:
    void End(bool won, const char* cause);

    Phase m_Phase = Phase::Waiting;
    bool m_Won = false;
    std::string m_DeathCause;
    float m_RollSeconds = 0.0f;
    float m_RestSeconds = 0.0f;
};

} // namespace game
