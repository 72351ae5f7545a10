/*
 * Rebuilds a level description from the objects standing in the world instead of from level data.
 * Ball and goal are found by their components, and the box colliders are then sorted into blockers
 * and platforms by layer and trigger flag, all reduced to x and y.
 */
#include "game/drawing/DrawingSight.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/drawing/DrawingBall.h"
#include "game/drawing/DrawingGoal.h"
#include "game/drawing/DrawingRules.h"

namespace game
{
namespace
{
glm::vec2 PlaneOf(const engine::SceneObject& object)
{
    const glm::vec3 p = object.GetTransform().Position();
    return {p.x, p.y};
}
} // namespace

std::optional<DrawingLevel> LookAtDrawingLevel(const engine::World& world)
{
    const DrawingBall* ball = world.FindObjectOfType<DrawingBall>();
    const DrawingGoal* goal = world.FindObjectOfType<DrawingGoal>();
    if (!ball || !goal)
        return std::nullopt;
    DrawingLevel level;
    level.name = "seen";
    level.ball = PlaneOf(ball->GetSceneObject());
    level.goal = PlaneOf(goal->GetSceneObject());
    for (const engine::BoxCollider* box : world.FindObjectsOfType<engine::BoxCollider>())
    {
        const engine::SceneObject& object = box->GetSceneObject();
        const DrawingBox seen{PlaneOf(object), {box->size.x, box->size.y}};
        // The layer is tested first, so even a trigger on the blocker layer counts as a blocker.
        // Other triggers, such as the goal's square, and the drawing surface are left out; every
        // remaining solid box is a platform. Only position and collider size are read, not
        // rotation or scale.
        if (object.Layer() == DrawingRules::DRAW_BLOCKER_LAYER)
            level.blockers.push_back(seen);
        else if (!box->isTrigger && object.Layer() != DrawingRules::BOARD_LAYER)
            level.platforms.push_back(seen);
    }
    return level;
}

} // namespace game
