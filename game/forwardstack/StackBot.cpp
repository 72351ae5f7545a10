/*
 * Steers the runner by turning a wanted sideways position into drags of one scripted finger. Each
 * call of Act finds the runner, picks a target x from the obstacles, the chain and the free nodes,
 * and then moves the finger by at most one step towards it. The choice is made anew every frame
 * and keeps no plan; only the finger's id, its last position and the last target carry over.
 * Without an enabled runner the finger is lifted.
 */
#include "game/forwardstack/StackBot.h"

#include "Modules/ForwardStack-Module/ForwardStackController.h"
#include "Modules/ForwardStack-Module/ForwardStackLayers.h"
#include "Modules/ForwardStack-Module/Node.h"
#include "Modules/ForwardStack-Module/StackManager.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/physics/Collider.h"
#include "game/forwardstack/StackTemplates.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game
{
namespace
{
namespace Layers = Tarvix::Tech::ForwardStackLayers;

constexpr float NODE_RADIUS = StackShape::NODE_SIZE * 0.5f;
constexpr float LOOK_AHEAD_SECONDS = 1.2f; // how far past the chain's front obstacles count
constexpr float CANDIDATE_STEP = 0.1f;
constexpr float NODE_REACH = 14.0f; // free nodes this far past the front are steered for

struct ChainExtent
{
    float tailZ; // the node on the runner
    float frontZ;
    int count;
};

// Both ends start one unit ahead of the runner, which is also the answer for an empty chain. With
// the runner at z = 10 and nodes at 11, 12 and 13, the tail is 11 and the front 13. Handles whose
// node is gone are skipped.
ChainExtent Extent(const Tarvix::Tech::ForwardStackController& runner)
{
    const float runnerZ = runner.GetTransform().Position().z;
    ChainExtent extent{runnerZ + 1.0f, runnerZ + 1.0f, 0};
    if (const Tarvix::Tech::StackManager* stack = runner.StackManager())
    {
        extent.count = stack->Count();
        for (const auto& node : stack->CollectedNodes())
            if (const Tarvix::Tech::INode* n = node.Get())
            {
                const float z = n->GetTransform().Position().z;
                extent.tailZ = std::min(extent.tailZ, z);
                extent.frontZ = std::max(extent.frontZ, z);
            }
    }
    return extent;
}
} // namespace

StackBot::StackBot(engine::World& world, engine::ScriptedFingers& fingers, BotGoal goal)
    : m_World(world), m_Fingers(fingers), m_Goal(goal)
{
}

std::vector<StackBot::Span> StackBot::Obstacles() const
{
    std::vector<Span> spans;
    for (engine::BoxCollider* box : m_World.FindObjectsOfType<engine::BoxCollider>())
    {
        const int layer = box->GetSceneObject().Layer();
        if (layer != Layers::NORMAL_OBSTACLE && layer != Layers::KILLER_OBSTACLE)
            continue;
        glm::vec3 min, max;
        box->GetBounds(min, max);
        // Widening the box lets a node be tested as a single point. A box from x = 1 to 2 blocks
        // centres from 0.65 minus the radius to 2.35 plus the radius.
        const float pad = NODE_RADIUS + CLEARANCE;
        spans.push_back({(min.z + max.z) * 0.5f, min.x - pad, max.x + pad});
    }
    return spans;
}

// Scores evenly spaced x positions and returns the cheapest. Obstacles weigh far more than
// distances, so free nodes and short moves mainly decide between positions that are equally clear.
float StackBot::ChooseWinningX(const Tarvix::Tech::ForwardStackController& runner) const
{
    const ChainExtent chain = Extent(runner);
    const float runnerX = runner.GetTransform().Position().x;
    // At a forward speed of 10, obstacles up to 12 units past the front are considered, plus their
    // padded half depth.
    const float reach = chain.frontZ + runner.m_ForwardSpeed * LOOK_AHEAD_SECONDS;
    const float depth = StackShape::OBSTACLE_DEPTH * 0.5f + NODE_RADIUS + CLEARANCE;
    std::vector<Span> ahead;
    float tailObstacleZ = std::numeric_limits<float>::max(); // the next one the runner's node meets
    for (const Span& s : Obstacles())
        if (s.z + depth >= chain.tailZ && s.z - depth <= reach)
        {
            ahead.push_back(s);
            tailObstacleZ = std::min(tailObstacleZ, s.z);
        }
    // The free node to go for: the nearest one past the front that the chain can still swing to.
    float nodeX = runnerX;
    // With no free node in range, nodeX stays at the runner's own x and both distance terms below
    // favour going straight on.
    float nearest = std::numeric_limits<float>::max();
    for (const Tarvix::Tech::Node* node : m_World.FindObjectsOfType<Tarvix::Tech::Node>())
    {
        const glm::vec3 at = node->GetTransform().Position();
        if (!node->AvaiableForPickup() || at.z < chain.frontZ - 0.5f || at.z > chain.frontZ + NODE_REACH)
            continue;
        if (at.z < nearest)
        {
            nearest = at.z;
            nodeX = at.x;
        }
    }
    // A limit of zero or less is replaced by 4 units to each side, so the search always has a
    // range.
    const float limit = runner.m_SidewaysLimit > 0.0f ? runner.m_SidewaysLimit : 4.0f;
    float best = runnerX;
    float bestCost = std::numeric_limits<float>::max();
    // The small slack keeps rounding in the repeated additions from dropping the last position. A
    // limit of 4 gives 81 candidates, from -4 to 4.
    for (float x = -limit; x <= limit + 1e-4f; x += CANDIDATE_STEP)
    {
        // The pull towards the node outweighs the one towards staying: each unit moved its way
        // saves 0.05 and costs 0.02.
        float cost = 0.05f * std::abs(x - nodeX) + 0.02f * std::abs(x - runnerX);
        for (const Span& s : ahead)
        {
            if (x < s.minX || x > s.maxX)
                continue;
            // Every node still to pass it would be lost; the runner's own node loses the level.
            const int toPass =
                std::max(1, static_cast<int>((chain.frontZ - s.z) / StackShape::NODE_DISTANCE) + 1);
            // Exact comparison works because tailObstacleZ is a copy of one of these z values;
            // boxes side by side at the same z all get the high cost.
            cost +=
                s.z == tailObstacleZ ? 1000.0f : 10.0f * static_cast<float>(std::min(toPass, chain.count));
            // Among blocked positions the middle is dearest: for a span from 0 to 2, x = 1 adds 1
            // and x = 2 adds 0.5. When every position is blocked, this still draws the runner
            // towards an edge. The padding keeps the width above zero.
            cost += 1.0f - std::min(std::abs(x - (s.minX + s.maxX) * 0.5f) / (s.maxX - s.minX), 0.5f);
        }
        if (cost < bestCost)
        {
            bestCost = cost;
            best = x;
        }
    }
    return best;
}

// Aims at the middle of the nearest obstacle measured from the chain's tail, not its front, so
// that the runner's own node is the one brought into line. With no obstacle left it holds its x.
float StackBot::ChooseLosingX(const Tarvix::Tech::ForwardStackController& runner) const
{
    const ChainExtent chain = Extent(runner);
    float best = runner.GetTransform().Position().x;
    float nearest = std::numeric_limits<float>::max();
    for (const Span& s : Obstacles())
        if (s.z >= chain.tailZ - 0.2f && s.z < nearest)
        {
            nearest = s.z;
            best = (s.minX + s.maxX) * 0.5f;
        }
    return best;
}

void StackBot::Act()
{
    Tarvix::Tech::ForwardStackController* runner =
        m_World.FindObjectOfType<Tarvix::Tech::ForwardStackController>();
    if (!runner || !runner->Enabled())
    {
        Lift();
        return;
    }
    m_TargetX = m_Goal == BotGoal::Lose ? ChooseLosingX(*runner) : ChooseWinningX(*runner);
    SteerTo(runner->GetTransform().Position().x, m_TargetX, runner->m_SidewaysSpeed);
}

void StackBot::SteerTo(float runnerX, float targetX, float sidewaysSpeed)
{
    // Waits until earlier finger events have been played, so that steps do not pile up.
    if (m_Fingers.HasPending())
        return;
    // A negative id means no finger is down. This call only presses; dragging starts with a later
    // one.
    if (m_Finger < 0)
    {
        m_FingerAt = {FINGER_HOME_X, FINGER_Y};
        m_Finger = m_Fingers.Press(engine::ScriptTime::Next(), m_FingerAt);
        return;
    }
    // One world unit a frame at most, as the runner steps.
    const float pixelsPerUnit = engine::Screen::SmallerSide() / std::max(sidewaysSpeed, 1e-3f);
    // Differences under 0.02 are ignored so the finger rests on target. With a smaller side of 540
    // pixels and a sideways speed of 10, one unit is 54 pixels, so a gap of 0.5 moves the finger
    // by 27.
    const float units = std::clamp(targetX - runnerX, -0.9f, 0.9f);
    if (std::abs(units) < 0.02f)
        return;
    const float next = m_FingerAt.x + units * pixelsPerUnit;
    if (next < FINGER_MARGIN || next > static_cast<float>(engine::Screen::Width()) - FINGER_MARGIN)
    {
        Lift(); // and put it down again at the middle next frame
        return;
    }
    m_FingerAt.x = next;
    m_Fingers.MoveTo(engine::ScriptTime::Next(), m_Finger, m_FingerAt);
}

void StackBot::Lift()
{
    if (m_Finger < 0)
        return;
    m_Fingers.Release(engine::ScriptTime::Next(), m_Finger);
    m_Finger = -1;
}

} // namespace game
