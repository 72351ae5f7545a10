#pragma once
// The Bullet side of colliders, bodies and controllers (private to engine/physics; the public
// headers only forward-declare these).
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PoseSnapshot.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace engine
{

class SceneObject;

// Whether an object moved lately, so queries check it every time (see PhysicsWorld.h).
struct PoseWatch
{
    bool recent = false;
    std::size_t slot = 0; // in the world's list of recent movers
    int quietChecks = 0;  // checks in a row that found it where it was
};

// What a registered collider is to the simulation; also stored as each Bullet object's user index.
enum class PhysicsRole : int
{
    Unbound = 0,    // registered, taken into the simulation at the next sync
    Static = 1,     // its own static object, following its transform
    Trigger = 2,    // its own static object that reports overlaps and blocks nothing
    Controller = 3, // a character controller's capsule: kinematic, moved by Move()
    Part = 4,       // a child shape of a Rigidbody's compound
    Body = 5,       // (object role only) a Rigidbody's own Bullet body
};

// What a trigger's last search found for one collider it had in its bounds.
struct TriggerTest
{
    std::uint32_t id = 0; // the other collider's
    bool touching = false;
};

struct Collider::Native
{
    Collider* collider = nullptr;
    Weak<Collider> handle;
    std::uint32_t id = 0;                // stable for the collider's life, never reused: pair keys
    PhysicsWorld::Impl* world = nullptr; // set while registered
    std::size_t slot = 0;                // index in the world's collider list
    PhysicsRole role = PhysicsRole::Unbound;
    const SceneObject* sceneObject = nullptr;
    int layer = 0; // the object's layer as last synced
    std::unique_ptr<btCollisionShape> shape;
    glm::vec3 shapeScale{1.0f};                      // world scale the shape was built for
    std::unique_ptr<btCollisionObject> bulletObject; // own object (every role but Part)
    PoseSnapshot pose;                               // own object only
    PoseWatch watch;                                 // own object only
    Rigidbody::Native* body = nullptr;               // Part only
    int childIndex = -1;                             // Part only: index in the body's compound
    // The search clock when its own object last moved or changed shape (see FindTriggerContacts).
    std::uint64_t changedAt = 0;
    std::vector<TriggerTest> lastTests; // Trigger only: what its last search found
    // The trigger and collision hooks (ComponentHook bits) that the components its notifications
    // reach override, as of the current step: a pair neither side hears is not tracked at all.
    unsigned heard = 0;
    // AttachedRigidbody() as last looked up, valid while neither bodies nor parents changed since.
    Rigidbody* attached = nullptr;
    std::uint64_t attachedBodies = 0;
    std::uint64_t attachedParents = 0;
};

struct Rigidbody::Native
{
    Rigidbody* rigidbody = nullptr;
    Weak<Rigidbody> handle;
    PhysicsWorld::Impl* world = nullptr; // set while registered
    std::size_t slot = 0;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider::Native*> parts; // in compound child order
    PoseSnapshot pose;
    PoseWatch watch;
    int layerBits = 0;
    // The authoring values the Bullet body was last set up with.
    float mass = 0.0f;
    float drag = 0.0f;
    float angularDrag = 0.0f;
    bool useGravity = true;
    glm::vec3 velocityBeforeStep{0.0f};                   // for the relative velocity of new contacts
    std::uint64_t changedAt = 0;                          // as for a collider's own object
    btTransform writtenPose = btTransform::getIdentity(); // dynamic only: as last written back
    // Dynamic only: its transform holds what the last write-back gave it (nothing else took its pose
    // since), so writing back an unchanged pose would only give it the same values again.
    bool writtenBack = false;
};

struct CharacterController::Native
{
    Weak<Collider> collider; // the companion CharacterControllerCollider
    std::unique_ptr<btCapsuleShape> sweepShape;
    float sweepRadius = 0.0f;
    float sweepHeight = 0.0f;
};

inline PhysicsRole RoleOf(const btCollisionObject* object)
{
    return static_cast<PhysicsRole>(object->getUserIndex());
}

} // namespace engine
