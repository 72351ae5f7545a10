#pragma once
// The Bullet world behind PhysicsWorld (private to engine/physics).
//
// Every enabled collider is registered here. A non-trigger collider whose object or nearest
// ancestor has an enabled Rigidbody becomes a child shape of that body's compound; its pose
// relative to the body and its scale are taken when the body's shape is built (when a collider or
// body of it is enabled or disabled, or on RefreshShape). Every other collider (static, trigger,
// a controller's capsule) has its own Bullet object that follows its transform.
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PairFilter.h"
#include "engine/physics/PhysicsNative.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace engine
{

class SceneObject;
class World;

struct PhysicsWorld::Impl
{
    explicit Impl(World& world);
    ~Impl();
    // Bullet's default pools hold 4,096 contacts and pair algorithms each (4 MB, written in full
    // when a world starts); levels here keep a few hundred. Past a pool Bullet allocates.
    static btDefaultCollisionConstructionInfo PoolSizes();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    World& world;
    btDefaultCollisionConfiguration configuration{PoolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    PairFilter pairFilter;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    ContactTracker contacts;
    std::vector<Collider::Native*> colliders; // registered
    std::vector<Rigidbody::Native*> bodies;   // registered
    std::vector<Collider::Native*> unbound;   // registered since the last sync
    struct Recent
    {
        Collider::Native* collider = nullptr; // one of the two
        Rigidbody::Native* body = nullptr;
    };
    std::vector<Recent> recent; // what moved lately (or is new): queries check these every time
    long fullSyncFrame = -1;
    std::uint32_t nextColliderId = 1;
    bool stepping = false;
    // Counts trigger searches; what moves or changes shape is stamped with it (see FindTriggerContacts).
    std::uint64_t searchClock = 1;
    std::vector<TriggerTest> searchTests;            // reused by each trigger's search
    std::vector<Collider::Native*> triggerListeners; // colliders that hear trigger notifications
    // Counts bodies joining and leaving, for the colliders' AttachedRigidbody().
    std::uint64_t bodyChanges = 1;
    // Bodies by depth, parents first, as written back; rebuilt when bodies or parents change.
    std::vector<std::pair<int, Rigidbody::Native*>> writeOrder;
    std::uint64_t writeOrderBodies = 0;
    std::uint64_t writeOrderParents = 0;
    std::vector<Rigidbody::Native*> writtenBodies; // reused by each write-back
    // Reused by the sphere queries.
    btSphereShape querySphere{0.5f};

    // ---- registration, from the components' OnEnable / OnDisable ----
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& rigidbody);
    void RemoveBody(Rigidbody& rigidbody);
    // Kinematic flag, mass, drag and gravity of the component onto the Bullet body.
    void ApplyBodySettings(Rigidbody::Native& body);
    // ApplyBodySettings when the component's mass, drag or gravity flag changed since.
    void RefreshBodySettings(Rigidbody::Native& body);
    void SetKinematic(Rigidbody::Native& body);
    // Moves the Bullet body to its transform's pose now.
    void TeleportBody(Rigidbody::Native& body);

    // ---- stepping (PhysicsSync.cpp) ----
    // Takes the pose of every moved static collider, trigger, controller and body, and each
    // collider's layer.
    void SyncTransforms();
    // What a query needs: the first of a frame syncs everything, later ones only what moved lately.
    void SyncForQuery();
    void Step(float seconds);

    // ---- sleeping ----
    // Wakes the sleeping dynamic bodies whose bounds meet those of `object`: it is about to move,
    // change or leave, or has just joined, and bodies resting on or against it must notice.
    void WakeAround(const btCollisionObject& object);
    int sleepingBodies = 0; // dynamic bodies asleep after the last step

    // ---- lookups ----
    // The registered body nearest up the hierarchy from `object` (itself included).
    Rigidbody::Native* NearestBody(const SceneObject& object) const;
    // The collider behind a Bullet object (for a body: its compound child `childIndex`).
    static Collider::Native* ColliderAt(const btCollisionObject* object, int childIndex);

private:
    void BindUnbound();
    bool CheckCollider(Collider::Native& collider); // true when it changed
    bool CheckBody(Rigidbody::Native& body);
    void MarkRecent(Collider::Native& collider);
    void MarkRecent(Rigidbody::Native& body);
    void MarkRecent(PoseWatch& watch, const Recent& entry);
    void DropRecent(PoseWatch& watch);
    void Bind(Collider::Native& collider);
    void Unbind(Collider::Native& collider);
    void MakeOwnObject(Collider::Native& collider);
    void PlaceOwnObject(Collider::Native& collider);
    void RebuildBody(Rigidbody::Native& body);
    void UpdateLayerBits(Rigidbody::Native& body);
    void OnLayerChanged(Collider::Native& collider);
    void WriteBackBodies();
    void NoteWhatIsHeard();
    void FindTriggerContacts();
    void FindCollisions();
};

} // namespace engine
