/*
 * Builds the hero and a separate tracer object, both starting at the given position. The root
 * carries the controller for walking, a kinematic body with a trigger capsule for contacts, the
 * animator and the Player component; the limbs below it carry the bodies and the meshes. Player is
 * added once the parts it refers to exist and is then linked to them. The dash streak and the
 * pulse for a missed press are separate components on the same root.
 */
#include "game/templates/PlayerTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "game/templates/Layers.h"
#include "game/templates/SlashMaterials.h"
#include "game/templates/SlashPiece.h"
#include "game/templates/Visuals.h"
#include "slash/DashTrail.h"
#include "slash/Player.h"
#include "slash/SelectionMissPulse.h"

namespace game
{
namespace
{
// Returns the body for Player's list and the object, through limb, for the meshes. The limbs have
// a layer of their own, apart from the root's and from the enemies' limbs.
engine::Rigidbody* AddPlayerLimb(engine::SceneObject& root, const char* name, const glm::vec3& position,
                                 const glm::vec3& size, engine::SceneObject*& limb)
{
    limb = MakeChild(&root, name, position);
    limb->SetLayer(Layers::PLAYER_LIMBS);
    auto* body = limb->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true); // until the character dies
    body->mass = 0.5f;
    AddBoxCollider(*limb, size);
    return body;
}

// Sets up the states, the triggers that enter them and the starting parameters. Slash runs once
// and goes on to Locomotion; Victory loops and is given no state to follow it.
void AddClips(engine::Animator& animator)
{
    animator.AddState("Locomotion", {"Locomotion", 0.8f, true, {}});
    animator.AddState("Slash", {"Slash", 0.5f, false, {}}, "Locomotion");
    animator.AddState("Victory", {"Victory", 1.2f, true, {}});
    animator.AddTriggerTransition("Slash", "Slash");
    animator.AddTriggerTransition("Won", "Victory");
    // These starting values describe a hero who stands still on the ground and is not slashing.
    animator.SetFloat("Forward", 0.0f);
    animator.SetFloat("Jump", 0.0f);
    animator.SetBool("OnGround", true);
    animator.SetBool("OnGroundPostSlash", true);
    animator.SetBool("Slashing", false);
}
} // namespace

engine::SceneObject* BuildPlayerCharacter(engine::World& world, const glm::vec3& position)
{
    engine::SceneObject* root = world.CreateObject(PLAYER_OBJECT_NAME);
    root->SetLayer(Layers::PLAYER);
    root->SetTag("Player");
    root->GetTransform().SetPosition(position);

    auto* controller = root->AddComponent<engine::CharacterController>();
    controller->radius = 0.45f;
    controller->height = 2.0f;
    controller->center = {0.0f, 1.0f, 0.0f};
    // Only layers in the ground mask block the controller; other contacts are left to the trigger
    // capsule below.
    controller->collisionMask = Layers::GROUND_MASK;
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true); // moved by the controller and the dash; it only makes triggers report
    body->useGravity = false;
    auto* trigger = root->AddComponent<engine::CapsuleCollider>();
    trigger->isTrigger = true;
    trigger->radius = PLAYER_TRIGGER_RADIUS;
    trigger->height = 2.2f;
    // Half of 2.2, so the trigger starts at the feet and ends 0.2 above the controller's capsule.
    trigger->center = {0.0f, 1.1f, 0.0f};
    auto* animator = root->AddComponent<engine::Animator>();
    AddClips(*animator);

    engine::SceneObject* hip = nullptr;
    engine::SceneObject* spine = nullptr;
    engine::SceneObject* head = nullptr;
    // The heights match an enemy's at scale 1 and the boxes leave gaps too: the hip ends at 0.80
    // and the spine starts at 0.85, the spine ends at 1.45 and the head starts at 1.56.
    engine::Rigidbody* hipBody = AddPlayerLimb(*root, "Hip", {0.0f, 0.45f, 0.0f}, {0.55f, 0.7f, 0.4f}, hip);
    engine::Rigidbody* spineBody =
        AddPlayerLimb(*root, "Spine", {0.0f, 1.15f, 0.0f}, {0.55f, 0.6f, 0.4f}, spine);
    engine::Rigidbody* headBody = AddPlayerLimb(*root, "Head", {0.0f, 1.76f, 0.0f}, glm::vec3(0.4f), head);
    engine::MeshRenderer* bodyMesh = AddVisual(*spine, "Body", Shape::Capsule, {0.75f, 1.5f, 0.55f},
                                               Materials().player, {0.0f, -0.35f, 0.0f});
    engine::MeshRenderer* headMesh =
        AddVisual(*head, "HeadMesh", Shape::Sphere, glm::vec3(0.48f), Materials().skin);
    AddVisual(*spine, "Katana", Shape::Box, {0.06f, 0.1f, 1.2f}, Materials().steel, {-0.4f, -0.1f, 0.55f});
    // A bare marker on the root, so it does not move with the spine when the limbs do.
    engine::SceneObject* chest = MakeChild(root, "Chest", {0.0f, 1.3f, 0.0f});

    // Created in the world and not under the root: as a child it would be carried along by the
    // hero instead of moving along the path by itself.
    engine::SceneObject* tracer = world.CreateObject(PLAYER_TRACER_NAME);
    tracer->GetTransform().SetPosition(position);

    auto* player = root->AddComponent<Tarvix::Tech::Player>();
    player->m_LimbRBs = {engine::WeakOf(hipBody), engine::WeakOf(spineBody), engine::WeakOf(headBody)};
    player->m_SplineTracerTransform = tracer->Handle();
    player->m_Offset = {0.0f, PATH_DEPTH, 0.0f}; // the tracer walks on the ground above the path
    player->m_GroundLayers = Layers::GROUND_MASK;
    player->m_LowerGround = Layers::GROUND_MASK;
    player->ChestTranform = chest->Handle();
    player->Animator = engine::WeakOf(animator);
    player->CharController = engine::WeakOf(controller);
    player->m_PlayerLayer = Layers::PLAYER_MASK;
    // Strokes drawn over an enemy's head land on the ground just behind its feet: cut those too.
    player->m_SlashContactRadius = 1.2f;
    // The dash's streak, drawn in world space from a child line.
    engine::SceneObject* streak = MakeChild(root, "DashTrail");
    auto* line = streak->AddComponent<engine::LineRenderer>();
    // The line's points are world positions, so the streak stays where the dash passed while its
    // parent moves on with the hero.
    line->useWorldSpace = true;
    line->width = 0.55f;
    line->color = DASH_TRAIL_COLOR;
    root->AddComponent<Tarvix::Tech::DashTrail>()->m_Line = engine::WeakOf(line);
    // A press that misses the hero makes it pulse.
    auto* pulse = root->AddComponent<Tarvix::Tech::SelectionMissPulse>();
    // These are the mesh objects and not the limbs, whose colliders are therefore left alone. The
    // katana is not in the list.
    pulse->m_Visuals = {bodyMesh->GetSceneObject().Handle(), headMesh->GetSceneObject().Handle()};
    return root;
}

} // namespace game
