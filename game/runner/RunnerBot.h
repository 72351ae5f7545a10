#pragma once
// The runner mode played through scripted fingers, as a person plays it: it starts the level, and
// from then on its only move is to hold the screen down (the hazards slow) or to let go. To win it
// looks ahead at where the runner and the hazards are heading and holds or lets go so that they
// miss each other; to lose it does the opposite and steers the runner into the first hazard it can.
// On the success screen it takes the best multiplier when an ad can be watched, else the reward.
#include "game/runner/HazardForecast.h"
#include "game/sim/LevelLoopTaps.h"
#include "game/sim/SimOptions.h"

#include <glm/glm.hpp>

#include <random>

namespace engine
{
class ScriptedFingers;
class World;
} // namespace engine

namespace game
{

class RunnerBot
{
public:
    // Where it holds the screen: the middle of the track's view, clear of every button.
    static constexpr glm::vec2 HOLD_POINT{270.0f, 640.0f};
    // The moments at which its plans change between holding and letting go, this far apart.
    static constexpr float PLAN_STEP = 0.2f;

    RunnerBot(engine::World& world, engine::ScriptedFingers& fingers, BotGoal goal, std::uint32_t seed);

    // Looks at the screen and schedules at most one finger step for the next frame. Call once a frame.
    void Act();
    // Taps the button named `name` if it is shown; true when a tap was scheduled.
    bool Tap(const char* name);
    bool IsHolding() const { return m_Finger >= 0; }
    int Holds() const { return m_Holds; }

private:
    void Steer();
    void SetHolding(bool hold);

    engine::World& m_World;
    engine::ScriptedFingers& m_Fingers;
    BotGoal m_Goal;
    HazardForecast m_Forecast;
    std::mt19937 m_Random;
    LevelLoopTaps m_Taps;
    int m_Finger = -1; // the holding finger
    int m_Holds = 0;
};

} // namespace game
