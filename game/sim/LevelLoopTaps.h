#pragma once
// How every mode's bots press the level loop's own buttons: TAP TO START, the success screen's
// reward choice, NEXT LEVEL or TRY AGAIN, each followed by a person's reaction time before the next.
// The random source is the bot's, so a bot that also draws from it keeps its one sequence.
#include <functional>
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

class LevelLoopTaps
{
public:
    LevelLoopTaps(engine::World& world, engine::ScriptedFingers& fingers, std::mt19937& random);

    // Called just before each tap (a bot lifts its steering finger first).
    void BeforeTap(std::function<void()> action) { m_BeforeTap = std::move(action); }
    // Taps the button named (or labelled) `name` if it is shown; true when a tap was scheduled.
    bool Tap(const std::string& name);
    // TAP TO START, or the reward's choice; true when a tap was scheduled.
    bool StartOrChooseReward();
    bool StartOrChooseReward(const engine::ShownButtons& shown); // on buttons already looked up
    // True, and one frame nearer the end, while the reaction time runs.
    bool Waiting();
    void Wait(int frames) { m_Cooldown = frames; }

private:
    // The same on buttons already looked up: each look walks the whole UI.
    bool Tap(const engine::ShownButtons& shown, const std::string& name);
    // On the success screen: stops the meter on its best sector and claims it when an ad can be
    // watched, and says "NO THANKS" otherwise. True when a tap was scheduled.
    bool ChooseReward(const engine::ShownButtons& shown);

    engine::World& m_World;
    engine::ScriptedFingers& m_Fingers;
    std::mt19937& m_Random;
    std::function<void()> m_BeforeTap;
    int m_Cooldown = 0; // frames to wait before the next tap
};

} // namespace game
