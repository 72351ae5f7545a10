#pragma once
// A player made of scripted fingers: it looks at the screen the way a person does (which buttons
// are shown) and taps them, through the same input path as a real finger. Its goal decides
// whether it plays to win or lets the level be lost.
#include "game/sim/SimOptions.h"

#include <memory>
#include <random>
#include <string>

namespace engine
{
class ScriptedFingers;
class World;
} // namespace engine

namespace game
{

class Bot
{
public:
    Bot(engine::World& world, BotGoal goal, std::uint32_t seed);
    ~Bot();

    // Looks at the screen and schedules at most one tap for the next frame. Call once per frame.
    void Act();
    // Taps the button named (or labelled) `name` if it is shown; true when a tap was scheduled.
    bool Tap(const std::string& name);

    BotGoal Goal() const { return m_Goal; }
    void SetGoal(BotGoal goal) { m_Goal = goal; }

private:
    engine::World& m_World;
    BotGoal m_Goal;
    std::unique_ptr<engine::ScriptedFingers> m_Fingers;
    std::mt19937 m_Random;
    int m_Cooldown = 0; // frames to wait before the next tap, as a person's reaction time
};

} // namespace game
