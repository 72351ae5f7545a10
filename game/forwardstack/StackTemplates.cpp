/*
 * Builds the level's pieces from plain shapes, colliders and components. AddNode gives free nodes
 * and the runner's first node the same body, and the layer set by the caller tells the two apart.
 * Obstacles share one size and collider rule and differ in layer and looks. The runner is made
 * complete, with its stack, its first node and a controller that stays off until the level starts.
 */
#include "game/forwardstack/StackTemplates.h"

#include "Modules/ForwardStack-Module/ForwardStackController.h"
#include "Modules/ForwardStack-Module/ForwardStackLayers.h"
#include "Modules/ForwardStack-Module/Node.h"
#include "Modules/ForwardStack-Module/StackManager.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/forwardstack/StackLooks.h"
#include "game/templates/Spinner.h"
#include "game/templates/Visuals.h"

namespace game
{
namespace
{
namespace Layers = Tarvix::Tech::ForwardStackLayers;

Tarvix::Tech::Node* AddNode(engine::SceneObject& object)
{
    const StackLooks& looks = StackMaterials();
    // The visuals go on a child so that tweening the model leaves the node's own transform and
    // trigger alone.
    engine::SceneObject* model = MakeChild(&object, "Model");
    AddVisual(*model, "Gem", Shape::Box, glm::vec3(StackShape::NODE_SIZE), looks.node);
    // Slightly larger than the box, 0.9 * 1.12 = 1.008 across, so the sphere bulges out through
    // its faces while the corners still show.
    AddVisual(*model, "Core", Shape::Sphere, glm::vec3(StackShape::NODE_SIZE * 1.12f), looks.nodeCore);
    auto* node = object.AddComponent<Tarvix::Tech::Node>();
    node->m_TweenModel = model->Handle();
    auto* trigger = object.AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = StackShape::NODE_SIZE * 0.5f;
    return node;
}
} // namespace

engine::SceneObject* MakeStackNode(engine::SceneObject* parent, const glm::vec3& position)
{
    engine::SceneObject* object = MakeChild(parent, "Node");
    object->SetLayer(Layers::FREE_NODE);
    object->GetTransform().SetPosition(position);
    AddNode(*object);
    return object;
}

engine::SceneObject* MakeStackObstacle(engine::SceneObject* parent, const StackLevelObstacle& obstacle)
{
    const StackLooks& looks = StackMaterials();
    // Any kind other than Saw is built as a block.
    const bool saw = obstacle.kind == StackObstacleKind::Saw;
    engine::SceneObject* object = MakeChild(parent, saw ? "Saw" : "Block");
    object->SetLayer(saw ? Layers::KILLER_OBSTACLE : Layers::NORMAL_OBSTACLE);
    // The object stands at track level; collider and visuals are raised by half their height, 0.65
    // of 1.3, so that they rest on the track instead of sinking into it.
    object->GetTransform().SetPosition({obstacle.x, 0.0f, obstacle.at});
    const glm::vec3 size{obstacle.width, StackShape::OBSTACLE_HEIGHT, StackShape::OBSTACLE_DEPTH};
    AddBoxCollider(*object, size, {0.0f, size.y * 0.5f, 0.0f}, true);
    if (!saw)
    {
        AddVisual(*object, "Body", Shape::Box, size, looks.block, {0.0f, size.y * 0.5f, 0.0f});
        return object;
    }
    // A row of spinning blades along a low rail: its whole width cuts.
    AddVisual(*object, "Rail", Shape::Box, {obstacle.width, 0.25f, 0.3f}, looks.sawHub, {0.0f, 0.12f, 0.0f});
    // Rounds to about one blade per 1.2 units, with at least one for a narrow saw. A width of 4
    // gives 4 / 1.2 + 0.5 = 3.83, cut down to 3 blades, each with a step of 1.33.
    const int blades = std::max(1, static_cast<int>(obstacle.width / 1.2f + 0.5f));
    const float step = obstacle.width / static_cast<float>(blades);
    for (int i = 0; i < blades; ++i)
    {
        // Centres each blade in its own share of the width: for a width of 4 the three stand at
        // -1.33, 0 and 1.33.
        const float x = -obstacle.width * 0.5f + step * (static_cast<float>(i) + 0.5f);
        engine::SceneObject* blade = MakeChild(object, "Blade", {x, size.y * 0.5f, 0.0f});
        AddVisual(*blade, "Disc", Shape::Sphere, {step * 0.95f, step * 0.95f, 0.12f}, looks.saw);
        // Longer than the disc, 1.05 of a step against 0.95, so the turning can be seen and
        // neighbouring blades leave no gap.
        AddVisual(*blade, "Tooth", Shape::Box, {step * 1.05f, 0.16f, 0.14f}, looks.saw);
        AddVisual(*blade, "Hub", Shape::Sphere, {0.3f, 0.3f, 0.2f}, looks.sawHub);
        blade->AddComponent<Spinner>()->degreesPerSecond = 360.0f;
    }
    return object;
}

engine::SceneObject* MakeStackRunner(engine::World& world)
{
    const StackLooks& looks = StackMaterials();
    engine::SceneObject* runner = world.CreateObject("StackRunner");
    AddVisual(*runner, "Body", Shape::Capsule, {0.8f, 1.3f, 0.8f}, looks.runner, {0.0f, 0.65f, 0.0f});
    auto* trigger = runner->AddComponent<engine::SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.6f;
    // Raised to the height of the nodes' centres, so the runner's trigger meets theirs squarely.
    trigger->center = {0.0f, StackShape::NODE_HEIGHT, 0.0f};

    auto* stack = runner->AddComponent<Tarvix::Tech::StackManager>();
    stack->m_DistanceBetweenNodes = StackShape::NODE_DISTANCE;
    stack->HeadNodePositionAsChild = {0.0f, StackShape::NODE_HEIGHT, 1.2f};
    stack->NodesHaveSnakeLikeMovement = true;
    stack->NodesRotateWhileMoving = true;
    stack->RotationSpeed = 3.0f;

    // The first node starts exactly where the stack keeps its head, so it does not jump when the
    // chain begins to move.
    engine::SceneObject* first = MakeChild(runner, "Node", stack->HeadNodePositionAsChild);
    first->SetLayer(Layers::CARRIED_NODE);
    Tarvix::Tech::Node* node = AddNode(*first);
    // This node is never picked up from the track, so it is tied to the stack by hand, in both
    // directions: the node knows its manager and the manager knows its head.
    node->m_IsFirstNode = true;
    node->m_PlayerStackManager = engine::WeakOf(stack);
    stack->m_StartingHeadNode = engine::WeakOf<Tarvix::Tech::INode>(node);

    auto* controller = runner->AddComponent<Tarvix::Tech::ForwardStackController>();
    controller->m_StackManager = engine::WeakOf(stack);
    // StackRun switches this on at the game start and off again at the finish.
    controller->SetEnabled(false);
    return runner;
}

} // namespace game
