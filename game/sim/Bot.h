#pragma once
// A player made of scripted fingers: it looks at the screen the way a person does (which buttons
// are shown, where the character and the enemies stand) and touches it through the same input
// path as a real finger. Its goal decides whether it plays to win, lets the level be lost, or
// plays like a careless person (the monkey), who may do anything a finger can.
#include "game/sim/LevelLoopTaps.h"
#include "game/sim/SimMode.h"
#include "game/sim/SimOptions.h"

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

class SlashBot;
class SlashMonkey;

class Bot
{
public:
    Bot(engine::World& world, BotGoal goal, std::uint32_t seed, SimMode mode = SimMode::Slash);
    ~Bot();

    // Looks at the screen and schedules at most one finger step for the next frame. Call once per
    // frame.
    void Act();
    // The same on the buttons the caller already looked up this frame (one walk of the UI).
    void Act(const engine::ShownButtons& shown);
    // Taps the button named (or labelled) `name` if it is shown; true when a tap was scheduled.
    bool Tap(const std::string& name);

    BotGoal Goal() const { return m_Goal; }
    void SetGoal(BotGoal goal);
    SlashBot* Slash() const { return m_Slash.get(); }
    SlashMonkey* Monkey() const { return m_Monkey.get(); }

private:
    engine::World& m_World;
    BotGoal m_Goal;
    std::unique_ptr<engine::ScriptedFingers> m_Fingers;
    std::unique_ptr<SlashBot> m_Slash;     // the mode's own play between the buttons
    std::unique_ptr<SlashMonkey> m_Monkey; // the mode's careless play, buttons and all
    std::mt19937 m_Random;
    LevelLoopTaps m_Taps;
};

} // namespace game
