/*
 * Turns one authored level into scene objects under a fresh root: track, spline, nodes and
 * obstacles first, then the hookup to the runner and run already in the world. The hookup comes
 * last because it searches the new root for the nodes it has to connect.
 */
#include "game/forwardstack/StackLevelConfig.h"

#include "Modules/ForwardStack-Module/ForwardStackController.h"
#include "Modules/ForwardStack-Module/Node.h"
#include "Modules/ForwardStack-Module/StackManager.h"
#include "engine/core/World.h"
#include "engine/spline/Spline.h"
#include "game/forwardstack/StackLooks.h"
#include "game/forwardstack/StackRun.h"
#include "game/forwardstack/StackTemplates.h"
#include "game/templates/Visuals.h"

namespace game
{
namespace
{
constexpr float RUN_UP = 12.0f;  // track behind the start, so the camera sees ground
constexpr float RUN_OUT = 30.0f; // track past the finish, where the run stops
constexpr float STRIPE_EVERY = 8.0f;

void BuildTrack(engine::SceneObject* level, const StackLevel& authored)
{
    const StackLooks& looks = StackMaterials();
    const float total = authored.length + RUN_UP + RUN_OUT;
    // Midpoint of the span from -RUN_UP to length + RUN_OUT. A length of 100 gives a track 142
    // long centred at z = 59, which reaches from -12 to 130.
    const float middle = (authored.length + RUN_OUT - RUN_UP) * 0.5f;
    AddVisual(*level, "Track", Shape::Box, {authored.halfWidth * 2.0f, 0.2f, total}, looks.track,
              {0.0f, -0.1f, middle});
    for (float z = -RUN_UP + 2.0f; z < authored.length + RUN_OUT; z += STRIPE_EVERY)
        AddVisual(*level, "Stripe", Shape::Box, {authored.halfWidth * 2.0f, 0.02f, 1.2f}, looks.trackStripe,
                  {0.0f, 0.01f, z});
    // Each edge box is 0.4 wide and shifted out by half of that, so its inner face meets the
    // track's side: at a half width of 4 it spans 4.0 to 4.4.
    for (float side : {-1.0f, 1.0f})
        AddVisual(*level, "Edge", Shape::Box, {0.4f, 0.5f, total}, looks.edge,
                  {side * (authored.halfWidth + 0.2f), 0.15f, middle});
    // The finish: a chequered band across the track.
    const int squares = static_cast<int>(authored.halfWidth * 2.0f);
    // Squares are one unit wide and the row index shifts the colours by one, which makes the
    // chequer. A half width of 4 gives 8 squares with centres from -3.5 to 3.5.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < squares; ++i)
            AddVisual(*level, "Finish", Shape::Box, {1.0f, 0.04f, 1.0f},
                      (i + row) % 2 == 0 ? looks.finishLight : looks.finishDark,
                      {-authored.halfWidth + 0.5f + static_cast<float>(i), 0.02f,
                       authored.length + 0.5f + static_cast<float>(row)});
}

void BuildSpline(engine::SceneObject* level, const StackLevel& authored)
{
    auto* spline = MakeChild(level, "LevelSpline")->AddComponent<engine::Spline>();
    spline->SetPoints(
        {engine::SplinePoint{{0.0f, 0.0f, 0.0f}}, engine::SplinePoint{{0.0f, 0.0f, authored.length}}});
}

// Without a controller in the world nothing is hooked up, the run's finish included. Inactive
// objects are searched too.
void PlaceRunner(engine::World& world, const StackLevel& authored, engine::SceneObject* level)
{
    auto* runner = world.FindObjectOfType<Tarvix::Tech::ForwardStackController>(true);
    if (!runner)
        return;
    runner->GetTransform().SetPosition(glm::vec3(0.0f));
    runner->m_ForwardSpeed = authored.speed;
    // Stops the runner's centre half a unit inside the track's side.
    runner->m_SidewaysLimit = authored.halfWidth - 0.5f;
    Tarvix::Tech::StackManager* stack = runner->StackManager();
    for (Tarvix::Tech::Node* node : level->GetComponentsInChildren<Tarvix::Tech::Node>(true))
        node->m_PlayerStackManager = engine::WeakOf(stack);
    if (StackRun* run = world.FindObjectOfType<StackRun>(true))
        run->m_FinishZ = authored.length;
}
} // namespace

engine::SceneObject* StackLevelConfig::BuildLevel(Tarvix::Tech::IGameController&)
{
    engine::World* world = engine::World::Current();
    if (!world)
        return nullptr;
    // The old level must go before the new root is made, since both carry the same name.
    if (engine::SceneObject* previous = world->FindObjectByName(LEVEL_OBJECT_NAME))
        world->DestroyImmediate(previous);
    engine::World::SpawnBatch batch(*world);
    engine::SceneObject* root = world->CreateObject(LEVEL_OBJECT_NAME);
    BuildTrack(root, level);
    BuildSpline(root, level);
    for (const StackLevelNode& node : level.nodes)
        MakeStackNode(root, {node.x, StackShape::NODE_HEIGHT, node.at});
    for (const StackLevelObstacle& obstacle : level.obstacles)
        MakeStackObstacle(root, obstacle);
    PlaceRunner(*world, level, root);
    return root;
}

} // namespace game
