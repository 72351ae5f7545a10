/*
 * Turns level data into scene objects: BuildLevel clears away the previous level, then hangs the
 * boxes, the goal and the ball under a new root at z = 0. Each helper makes one child, sets its
 * layer where other code tells it apart, and gives it a collider and visuals. The config keeps its
 * own copy of the data and does not change it while building, so the same level can be built again
 * and again.
 */
#include "game/drawing/DrawingLevelConfig.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/drawing/DrawingBall.h"
#include "game/drawing/DrawingGoal.h"
#include "game/drawing/DrawingLooks.h"
#include "game/drawing/DrawingRules.h"
#include "game/templates/Visuals.h"

namespace game
{
namespace
{
using namespace DrawingRules;

// Boxes stand this deep around the drawing plane, so the ball meets them wherever it rolls.
constexpr float BOX_DEPTH = 1.2f;

glm::vec3 InPlane(const glm::vec2& p)
{
    return {p.x, p.y, 0.0f};
}

void AddBox(engine::SceneObject* level, const char* name, const DrawingBox& box, int layer,
            const engine::MaterialRef& material)
{
    engine::SceneObject* object = MakeChild(level, name, InPlane(box.center));
    object->SetLayer(layer);
    // One size serves both the collider and the visual, so the ball meets a box just where the
    // player sees it.
    const glm::vec3 size{box.size.x, box.size.y, BOX_DEPTH};
    AddBoxCollider(*object, size);
    AddVisual(*object, "Visual", Shape::Box, size, material);
}

void AddGoal(engine::SceneObject* level, const glm::vec2& at)
{
    engine::SceneObject* goal = MakeChild(level, "Goal", InPlane(at));
    goal->SetLayer(GOAL_LAYER);
    // The last argument makes this box the trigger that DrawingGoal answers to, so the ball can
    // enter it.
    AddBoxCollider(*goal, {GOAL_SIZE, GOAL_SIZE, BOX_DEPTH}, glm::vec3(0.0f), true);
    goal->AddComponent<DrawingGoal>();
    // A ring of four bars around the trigger and a flag above it: where the ball must go.
    const float half = 0.5f * GOAL_SIZE, bar = 0.12f;
    AddVisual(*goal, "Bottom", Shape::Box, {GOAL_SIZE, bar, bar}, DrawingLooks::Goal(), {0, -half, 0});
    AddVisual(*goal, "Top", Shape::Box, {GOAL_SIZE, bar, bar}, DrawingLooks::Goal(), {0, half, 0});
    AddVisual(*goal, "Left", Shape::Box, {bar, GOAL_SIZE, bar}, DrawingLooks::Goal(), {-half, 0, 0});
    AddVisual(*goal, "Right", Shape::Box, {bar, GOAL_SIZE, bar}, DrawingLooks::Goal(), {half, 0, 0});
    AddVisual(*goal, "Pole", Shape::Box, {0.08f, 0.9f, 0.08f}, DrawingLooks::Goal(), {half, half + 0.45f, 0});
    // The flag is 0.5 wide and centred 0.25 left of the pole, so its right edge meets the pole's
    // middle. Its top, 0.74 + 0.16 = 0.90 above the ring's top bar, is level with the pole's top.
    AddVisual(*goal, "Flag", Shape::Box, {0.5f, 0.32f, 0.05f}, DrawingLooks::Flag(),
              {half - 0.25f, half + 0.74f, 0});
}

void AddBall(engine::SceneObject* level, const glm::vec2& at)
{
    engine::SceneObject* ball = MakeChild(level, "Ball", InPlane(at));
    ball->SetLayer(BALL_LAYER);
    ball->AddComponent<engine::SphereCollider>()->radius = BALL_RADIUS;
    auto* body = ball->AddComponent<engine::Rigidbody>();
    body->drag = BALL_DRAG;
    ball->AddComponent<DrawingBall>();
    // The visual takes a full width, hence twice the radius that the collider takes.
    AddVisual(*ball, "Visual", Shape::Sphere, glm::vec3(2.0f * BALL_RADIUS), DrawingLooks::Ball());
    // A stripe shows the ball turning as it rolls.
    AddVisual(*ball, "Stripe", Shape::Box, {2.02f * BALL_RADIUS, 0.12f, 0.3f}, DrawingLooks::Stripe(),
              {0, 0, -0.2f});
}
} // namespace

DrawingLevelConfig::DrawingLevelConfig(DrawingLevel level) : m_Level(std::move(level))
{
    // Read from the member, because the parameter has already been moved from.
    m_Name = m_Level.name;
}

engine::SceneObject* DrawingLevelConfig::BuildLevel(Tarvix::Tech::IGameController&)
{
    engine::World& world = engine::CurrentWorld();
    // The old level goes at once, before the new one is made; otherwise a search by type, like
    // DrawingRound's for the ball, could find the old ball.
    if (engine::SceneObject* previous = world.FindObjectByName(LEVEL_OBJECT_NAME))
        world.DestroyImmediate(previous);
    engine::World::SpawnBatch batch(world);
    engine::SceneObject* level = world.CreateObject(LEVEL_OBJECT_NAME);
    for (const DrawingBox& box : m_Level.platforms)
        AddBox(level, "Platform", box, 0, DrawingLooks::Platform());
    // DrawingRound compares a stroke's layer with this one to know that it hit a blocker;
    // platforms stay on layer 0 and do not count.
    for (const DrawingBox& box : m_Level.blockers)
        AddBox(level, "DrawBlocker", box, DRAW_BLOCKER_LAYER, DrawingLooks::Blocker());
    AddGoal(level, m_Level.goal);
    AddBall(level, m_Level.ball);
    return level;
}

} // namespace game
