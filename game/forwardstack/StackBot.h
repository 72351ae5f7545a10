#pragma once
// The forward-stack player made of a scripted finger held on the screen and dragged sideways. It
// reads the track as a person sees it: where the runner and its chain are, which obstacles come
// and where the free nodes stand. To win it keeps the chain clear of every obstacle ahead (first of
// all the node on the runner: losing it loses the level) and steers toward free nodes in between;
// to lose it steers the chain straight into the next obstacle.
#include "game/sim/SimOptions.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
class ScriptedFingers;
class World;
} // namespace engine

namespace Tarvix::Tech
{
class ForwardStackController;
}

namespace game
{

class StackBot
{
public:
    // Kept between a node's edge and an obstacle's.
    static constexpr float CLEARANCE = 0.35f;
    // The finger rests here and is lifted and put back once it nears a side of the screen.
    static constexpr float FINGER_HOME_X = 270.0f;
    static constexpr float FINGER_Y = 700.0f;
    static constexpr float FINGER_MARGIN = 70.0f;

    StackBot(engine::World& world, engine::ScriptedFingers& fingers, BotGoal goal);

    // Call once per frame while the level runs.
    void Act();
    // Lifts the finger, if it is down.
    void Lift();
    // Where it last meant the runner to be.
    float TargetX() const { return m_TargetX; }

private:
    struct Span
    {
        float z;    // along the track
        float minX; // blocked from here...
        float maxX; // ...to here, for a node's centre
    };

    float ChooseWinningX(const Tarvix::Tech::ForwardStackController& runner) const;
    float ChooseLosingX(const Tarvix::Tech::ForwardStackController& runner) const;
    std::vector<Span> Obstacles() const;
    void SteerTo(float runnerX, float targetX, float sidewaysSpeed);

    engine::World& m_World;
    engine::ScriptedFingers& m_Fingers;
    BotGoal m_Goal;
    int m_Finger = -1;
    glm::vec2 m_FingerAt{FINGER_HOME_X, FINGER_Y};
    float m_TargetX = 0.0f;
};

} // namespace game
