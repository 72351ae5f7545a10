#pragma once
// A headless player of the forward-stack mode: taps the level loop's buttons (start, the reward's
// choice, next level, try again) as a person would, and between them steers with StackBot, or
// plays as StackMonkey, buttons and all.
#include "game/forwardstack/StackBot.h"
#include "game/forwardstack/StackMonkey.h"
#include "game/sim/LevelLoopTaps.h"
#include "game/sim/SimOptions.h"

#include <cstdint>
#include <memory>
#include <random>
#include <string>

namespace engine
{
class ScriptedFingers;
class ShownButtons;
class World;
} // namespace engine

namespace game
{

class StackPlayer
{
public:
    StackPlayer(engine::World& world, BotGoal goal, std::uint32_t seed);
    ~StackPlayer();

    // Call once per frame.
    void Act();
    // The same on the buttons the caller already looked up this frame (one walk of the UI).
    void Act(const engine::ShownButtons& shown);
    // Taps the button named `name` if it is shown; true when a tap was scheduled.
    bool Tap(const std::string& name);
    BotGoal Goal() const { return m_Goal; }
    StackBot& Bot() { return *m_Bot; }

private:
    engine::World& m_World;
    BotGoal m_Goal;
    std::unique_ptr<engine::ScriptedFingers> m_Fingers;
    std::unique_ptr<StackBot> m_Bot;
    std::unique_ptr<StackMonkey> m_Monkey;
    std::mt19937 m_Random;
    LevelLoopTaps m_Taps;
};

} // namespace game
