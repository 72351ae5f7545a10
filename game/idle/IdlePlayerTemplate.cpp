/*
 * Assembles the player from code: visuals, navigation agent, trigger body, input, movement, stack
 * and the player component that ties them together. Control runs from the joystick through the
 * input handler to the movement handler, which drives the agent. The parts know each other through
 * weak handles, so each one is created before the part that points to it. The finished root is
 * returned.
 */
#include "game/idle/IdlePlayerTemplate.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Joystick.h"
#include "game/idle/CarriedStackRecord.h"
#include "game/idle/IdleMaterials.h"
#include "game/templates/Visuals.h"
#include "idlearcade/items/StackingSystem.h"
#include "idlearcade/player/IdleArcadePlayer.h"
#include "input/JoystickBasedInputHandler.h"
#include "input/NavmeshBasedMovementHandler.h"

namespace game
{

engine::SceneObject* BuildIdlePlayer(engine::World& world, const glm::vec3& at, engine::Joystick* stick)
{
    using namespace Tarvix::Tech;
    engine::SceneObject* root = world.CreateObject(IDLE_PLAYER_NAME);
    root->GetTransform().SetPosition(at);
    AddVisual(*root, "Body", Shape::Capsule, {0.9f, 0.75f, 0.9f}, IdleLook().player, {0.0f, 0.75f, 0.0f});
    AddVisual(*root, "Head", Shape::Sphere, glm::vec3(0.6f), IdleLook().skin, {0.0f, 1.75f, 0.0f});
    // Set out along +z, the side the carried stack is on, so the player's facing can be seen on an
    // otherwise round body.
    AddVisual(*root, "Nose", Shape::Box, {0.18f, 0.18f, 0.2f}, IdleLook().skin, {0.0f, 1.7f, 0.32f});

    auto* agent = root->AddComponent<engine::NavMeshAgent>();
    agent->speed = 6.0f;
    // The trigger volume that meets zone triggers; a kinematic body so static triggers report it.
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true);
    body->useGravity = false;
    auto* trigger = root->AddComponent<engine::CapsuleCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.45f;
    trigger->height = 1.8f;
    // Half the height of 1.8, so the capsule spans y 0 to 1.8 above the root, which stands at the
    // feet.
    trigger->center = {0.0f, 0.9f, 0.0f};
    auto* animator = root->AddComponent<engine::Animator>();

    auto* input = root->AddComponent<JoystickBasedInputHandler>();
    input->m_JoyStick = engine::WeakOf(stick);
    auto* movement = root->AddComponent<NavmeshBasedMovementHandler>();
    // The explicit type makes this a handle to the interface, so the movement handler does not
    // depend on the joystick version.
    movement->m_InputHandler = engine::WeakOf<IInputHandler>(input);
    movement->m_Agent = engine::WeakOf(agent);
    movement->m_MoveSpeed = 7.0f; // the shop is small: the default 10 overshoots the shelves

    // A child of the root, so the stack moves and turns with the player: 0.95 up and 0.6 in front.
    engine::SceneObject* origin = MakeChild(root, "StackOrigin", {0.0f, 0.95f, 0.6f});
    auto* stack = root->AddComponent<IdleArcade::StackingSystem>();
    stack->m_StackOriginTransform = origin->Handle();
    // With the spacing of 0.32, four items span three steps, 0.96 units from the lowest to the top
    // one.
    stack->m_ItemSpacing = IDLE_ITEM_SPACING;
    stack->m_ItemLocalRotation = glm::vec3(0.0f);

    auto* player = root->AddComponent<IdleArcade::IdleArcadePlayer>();
    player->m_Animator = engine::WeakOf(animator);
    player->m_MovementHandler = engine::WeakOf<IMovementHandler>(movement);
    player->m_StackingSystem = engine::WeakOf(stack);
    root->AddComponent<CarriedStackRecord>()->m_Player = engine::WeakOf(player);
    return root;
}

} // namespace game
