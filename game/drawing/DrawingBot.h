#pragma once
// The drawing mode's players, made of scripted fingers: they look at the screen (the buttons
// shown, the ball, the goal, the boxes) and touch it through the same input path as a finger.
//   win     draws the way DrawingRoute finds from under the ball to the goal;
//   lose    draws a short ramp under the ball that runs away from the goal, off the level;
//   monkey  strokes anywhere, of any length, taps the level's buttons at random moments, and
//           sometimes does nothing at all.
// Between levels the winning and losing players press TAP TO START and, on the success screen,
// take the best multiplier when an ad can be watched and NO THANKS otherwise.
#include "game/sim/LevelLoopTaps.h"
#include "game/sim/SimOptions.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <random>
#include <vector>

namespace engine
{
class ScriptedFingers;
class ShownButtons;
class World;
} // namespace engine

namespace game
{

class DrawingBot
{
public:
    DrawingBot(engine::World& world, BotGoal goal, std::uint32_t seed);
    ~DrawingBot();
    DrawingBot(const DrawingBot&) = delete;
    DrawingBot& operator=(const DrawingBot&) = delete;

    // Looks at the screen and schedules at most one gesture. Call once per frame.
    void Act();
    // The same on the buttons the caller already looked up this frame (one walk of the UI).
    void Act(const engine::ShownButtons& shown);
    // Taps the button named `name` if it is shown.
    bool Tap(const char* name);
    BotGoal Goal() const { return m_Goal; }

    // The stroke a goal draws for what the screen shows now, in world points; empty when there is
    // nothing to draw.
    std::vector<glm::vec2> PlanStroke() const;

private:
    void Draw(const std::vector<glm::vec2>& stroke);
    void ActLikeAMonkey();

    engine::World& m_World;
    BotGoal m_Goal;
    std::unique_ptr<engine::ScriptedFingers> m_Fingers;
    std::mt19937 m_Random;
    LevelLoopTaps m_Taps; // shares m_Random with the monkey's moves
    bool m_DrewThisLevel = false;
};

// A stroke's world points every `spacing` along `corners`.
std::vector<glm::vec2> ResampleStroke(const std::vector<glm::vec2>& corners, float spacing);

} // namespace game
