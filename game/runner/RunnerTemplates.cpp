/*
 * Turns plain descriptions of a runner level into scene objects, and builds the character that
 * runs through them. BuildRunnerPiece makes a root, then hangs ground, jump pads, movers with
 * their rails and an optional finish gate below it; MakeRunnerPieceTemplate packs that call up so
 * a level build can repeat it. Sizes and jump numbers come from RunnerTuning, which the flight
 * prediction in RunnerTrack shares. Components that refer to one another hold weak handles, so the
 * one referred to has to be created first.
 */
#include "game/runner/RunnerTemplates.h"

#include "Modules/Runner-Module/MoveOnPath.h"
#include "Modules/Runner-Module/RunnerObjectJumper.h"
#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "flow/HCLevelConfig.h"
#include "flow/HCLevelObject.h"
#include "game/levels/PieceRoot.h"
#include "game/runner/HoldTint.h"
#include "game/runner/RunnerFeel.h"
#include "game/runner/RunnerHazard.h"
#include "game/runner/RunnerLayers.h"
#include "game/runner/RunnerMaterials.h"
#include "game/runner/RunnerOutcome.h"
#include "game/runner/RunnerTuning.h"
#include "game/templates/SlashMaterials.h"
#include "game/templates/Spinner.h"
#include "game/templates/Visuals.h"

namespace game
{
namespace
{
constexpr glm::vec3 BLOCK_SIZE{1.2f, 1.2f, 1.2f};
constexpr float SAW_DIAMETER = 1.6f;

// A ground box is placed by its middle, while pads, movers and the gate are placed by their base.
// Its surface is therefore at center.y + size.y / 2, the height RunnerTrack uses when it looks for
// a landing.
void BuildGround(engine::SceneObject& root, const PieceBox& box)
{
    engine::SceneObject* object = MakeChild(&root, "Ground", box.center);
    object->SetLayer(RunnerLayers::GROUND);
    AddBoxCollider(*object, box.size);
    AddVisual(*object, "Mesh", Shape::Box, box.size, Materials().ground);
}

void BuildJumpPad(engine::SceneObject& root, const glm::vec3& position)
{
    using RunnerTuning::JUMP_PAD_SIZE;
    engine::SceneObject* pad = MakeChild(&root, "JumpPad", position);
    pad->SetLayer(RunnerLayers::JUMP_PAD);
    // Raised by half its height, the trigger stands on the pad's position and spans 0 to 0.3.
    // RunnerTrack::JumpFrom works out the point of contact from the same depth.
    AddBoxCollider(*pad, JUMP_PAD_SIZE, {0.0f, JUMP_PAD_SIZE.y * 0.5f, 0.0f}, true);
    pad->AddComponent<Tarvix::Tech::RunnerObjectJumper>();
    AddVisual(*pad, "Plate", Shape::Box, {JUMP_PAD_SIZE.x, 0.12f, JUMP_PAD_SIZE.z}, RunnerLook().jumpPad,
              {0.0f, 0.06f, 0.0f});
    // A chevron pointing the way it throws.
    for (float side : {-1.0f, 1.0f})
    {
        engine::MeshRenderer* stroke = AddVisual(*pad, "Arrow", Shape::Box, {0.16f, 0.04f, 0.7f},
                                                 RunnerLook().jumpPadArrow, {side * 0.22f, 0.14f, 0.0f});
        // Opposite yaws bring the front ends together: the left stroke, at x = -0.22, turns by +35
        // degrees, which moves its front tip about 0.2 towards the middle.
        stroke->GetTransform().SetLocalEulerAngles({0.0f, -side * 35.0f, 0.0f});
    }
}

void BuildFinish(engine::SceneObject& root, const glm::vec3& position)
{
    using RunnerTuning::FINISH_SIZE;
    engine::SceneObject* gate = MakeChild(&root, "FinishGate", position);
    gate->SetLayer(RunnerLayers::FINISH);
    AddBoxCollider(*gate, FINISH_SIZE, {0.0f, FINISH_SIZE.y * 0.5f, 0.0f}, true);
    gate->AddComponent<RunnerFinishLine>();
    constexpr int TILES = 10;
    const float tile = FINISH_SIZE.x / TILES;
    // A width of 6 gives tiles of 0.6, with centres from -2.7 to 2.7. The two rows meet at z = 0,
    // and adding the row to the index shifts the colours into a chequer.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < TILES; ++i)
            AddVisual(*gate, "Tile", Shape::Box, {tile, 0.04f, 0.5f},
                      (i + row) % 2 == 0 ? Materials().finishLight : Materials().finishDark,
                      {-FINISH_SIZE.x * 0.5f + tile * (static_cast<float>(i) + 0.5f), 0.02f,
                       -0.25f + 0.5f * static_cast<float>(row)});
    // The posts stand at 3.2 either side, so their inner faces, at 3.05, stay just outside the
    // trigger. The banner's extra 0.7 makes it reach 3.35, flush with their outer faces.
    for (float side : {-1.0f, 1.0f})
        AddVisual(*gate, "Post", Shape::Box, {0.3f, FINISH_SIZE.y, 0.3f}, Materials().finishPost,
                  {side * (FINISH_SIZE.x * 0.5f + 0.2f), FINISH_SIZE.y * 0.5f, 0.0f});
    AddVisual(*gate, "Banner", Shape::Box, {FINISH_SIZE.x + 0.7f, 0.6f, 0.15f}, Materials().finishPost,
              {0.0f, FINISH_SIZE.y, 0.0f});
}

// The rail it slides along, from its start through its path, under it on the ground.
void BuildRail(engine::SceneObject& root, const RunnerMover& mover)
{
    glm::vec3 from = mover.position;
    for (const glm::vec3& to : mover.path)
    {
        const glm::vec3 leg = to - from;
        const float length = glm::length(leg);
        // A repeated point gives a leg without a direction, and dividing by its length would spoil
        // the rotation.
        if (length > 0.01f)
        {
            // The rail hangs on the piece's root, not on the mover, so it stays put while the
            // mover slides. Half its width is added at each end to fill the corners: a leg of 4
            // gets a box of 4.25.
            engine::MeshRenderer* rail =
                AddVisual(root, "Rail", Shape::Box, {0.25f, 0.03f, length + 0.25f}, RunnerLook().rail,
                          (from + to) * 0.5f + glm::vec3(0.0f, 0.015f, 0.0f));
            rail->GetTransform().SetLocalRotation(
                glm::quatLookAtLH(leg / length, glm::vec3(0.0f, 1.0f, 0.0f)));
        }
        from = to;
    }
}

// The object made here carries the trigger, the hazard and the movement, and its meshes travel
// with it as children. A kind other than Saw is built as a block.
void BuildMover(engine::SceneObject& root, const RunnerMover& mover)
{
    const bool saw = mover.kind == RunnerHazardKind::Saw;
    engine::SceneObject* object = MakeChild(&root, saw ? "Saw" : "Block", mover.position);
    object->SetLayer(RunnerLayers::HAZARD);
    object->SetTag("Debuff");
    auto* hazard = object->AddComponent<RunnerHazard>();
    auto* tint = object->AddComponent<HoldTint>();
    if (saw)
    {
        const glm::vec3 size{SAW_DIAMETER, SAW_DIAMETER, 0.3f};
        AddBoxCollider(*object, size, {0.0f, SAW_DIAMETER * 0.5f, 0.0f}, true);
        hazard->m_Cause = "Cut by a saw";
        // These must stay half of the collider's size, here 0.8, 0.8 and 0.15, since the hazard
        // keeps its own copy.
        hazard->m_HalfExtents = size * 0.5f;
        // The hub sits at the blade's centre, so the spin turns the meshes about their own middle
        // and leaves the trigger on the parent unrotated.
        engine::SceneObject* hub = MakeChild(object, "Hub", {0.0f, SAW_DIAMETER * 0.5f, 0.0f});
        hub->AddComponent<Spinner>()->degreesPerSecond = 480.0f;
        tint->m_Meshes.push_back(engine::WeakOf(AddVisual(
            *hub, "Blade", Shape::Sphere, {SAW_DIAMETER, SAW_DIAMETER, 0.12f}, RunnerLook().hazard)));
        // Each bar runs right across the blade and sticks out 0.1 at both ends, so four bars, 45
        // degrees apart, show eight teeth.
        for (int i = 0; i < 4; ++i)
        {
            engine::MeshRenderer* tooth =
                AddVisual(*hub, "Tooth", Shape::Box, {0.2f, SAW_DIAMETER + 0.2f, 0.14f}, Materials().steel);
            tooth->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f * static_cast<float>(i)});
        }
    }
    else
    {
        AddBoxCollider(*object, BLOCK_SIZE, {0.0f, BLOCK_SIZE.y * 0.5f, 0.0f}, true);
        hazard->m_Cause = "Hit by a sliding block";
        hazard->m_HalfExtents = BLOCK_SIZE * 0.5f;
        tint->m_Meshes.push_back(
            engine::WeakOf(AddVisual(*object, "Block", Shape::Box, BLOCK_SIZE, RunnerLook().hazard,
                                     {0.0f, BLOCK_SIZE.y * 0.5f, 0.0f})));
        // The band is 0.02 proud of the block on each side, which keeps their faces from
        // coinciding and flickering.
        AddVisual(*object, "Band", Shape::Box, {BLOCK_SIZE.x + 0.04f, 0.16f, BLOCK_SIZE.z + 0.04f},
                  Materials().gunMetal, {0.0f, BLOCK_SIZE.y * 0.5f, 0.0f});
    }
    auto* path = object->AddComponent<Tarvix::Tech::MoveOnPath>();
    path->wayPoints = mover.path;
    path->duration = mover.duration;
    path->loop = mover.loop;
    hazard->m_Mover = engine::WeakOf(path);
    // The start is passed separately because the waypoints are taken from mover.path alone;
    // BuildRail joins the two in the same way.
    hazard->m_PathStart = mover.position;
    tint->m_Mover = engine::WeakOf(path);
    BuildRail(root, mover);
}
} // namespace

engine::SceneObject* BuildRunnerPiece(const RunnerPiece& piece, engine::SceneObject* parent)
{
    engine::SceneObject* root = &MakePieceRoot(parent, piece.name, piece.splinePoints).GetSceneObject();

    for (const PieceBox& box : piece.ground)
        BuildGround(*root, box);
    for (const glm::vec3& pad : piece.jumpPads)
        BuildJumpPad(*root, pad);
    for (const RunnerMover& mover : piece.movers)
        BuildMover(*root, mover);
    if (piece.finish)
        BuildFinish(*root, *piece.finish);
    return root;
}

// The lambda shares ownership of the piece, so the data lives as long as the template does. The
// pointer is dereferenced on each call and must not be null.
Tarvix::Tech::ObjectTemplate MakeRunnerPieceTemplate(std::shared_ptr<const RunnerPiece> piece)
{
    return [piece](engine::SceneObject* parent) { return BuildRunnerPiece(*piece, parent); };
}

engine::SceneObject* BuildRunnerCharacter(engine::World& world, const glm::vec3& position)
{
    using namespace RunnerTuning;
    engine::SceneObject* root = world.CreateObject(RUNNER_OBJECT_NAME);
    root->SetLayer(RunnerLayers::RUNNER);
    root->SetTag("Player");
    // `position` is where the feet go, while the object's origin is the middle of the body: with
    // HALF_HEIGHT at 0.7, a path at y = 0 puts the origin at 0.7.
    root->GetTransform().SetPosition(position + glm::vec3(0.0f, HALF_HEIGHT, 0.0f));

    auto* body = root->AddComponent<engine::Rigidbody>();
    body->mass = MASS;
    body->SetKinematic(true);
    AddBoxCollider(*root, {2.0f * HALF_WIDTH, 2.0f * HALF_HEIGHT, 2.0f * HALF_WIDTH});
    // The drawn figure has its own child, so RunnerFeel, which receives it below, can be given the
    // look apart from the body and its collider.
    engine::SceneObject* look = MakeChild(root, "Look");
    AddVisual(*look, "Body", Shape::Capsule, {0.7f, 1.1f, 0.55f}, Materials().player, {0.0f, -0.15f, 0.0f});
    AddVisual(*look, "Head", Shape::Sphere, glm::vec3(0.42f), Materials().skin, {0.0f, 0.5f, 0.0f});
    AddVisual(*look, "Nose", Shape::Box, {0.12f, 0.1f, 0.14f}, Materials().skin, {0.0f, 0.5f, 0.22f});

    auto* runner = root->AddComponent<Tarvix::Tech::RunnerPlayerController>();
    runner->m_RB = engine::WeakOf(body);
    // These offsets mirror the raised origin: one lifts the body above the path, the other takes
    // the ground check back down to the feet. Both must follow HALF_HEIGHT.
    runner->m_PositionOffset = {0.0f, HALF_HEIGHT, 0.0f};
    runner->m_RunnerObjectLayer = RunnerLayers::RUNNER_OBJECT_MASK;
    runner->m_GoundLayer = RunnerLayers::GROUND_MASK;
    runner->m_GroundCheckOffset = {0.0f, -HALF_HEIGHT, 0.0f};
    runner->m_GroundCheckRadius = GROUND_CHECK_RADIUS;
    runner->IdleScanGroundAfter = IDLE_SCAN_GROUND_AFTER;
    runner->MoveSpeed = MOVE_SPEED;
    runner->JumpForce = JUMP_FORCE;
    runner->JumpDirection = JUMP_DIRECTION;
    runner->SetEnabled(false); // the level's start sets it off
    root->AddComponent<RunnerOutcome>()->m_Runner = engine::WeakOf(runner);
    auto* feel = root->AddComponent<RunnerFeel>();
    feel->m_Runner = engine::WeakOf(runner);
    feel->m_Look = look->Handle();
    return root;
}

} // namespace game
