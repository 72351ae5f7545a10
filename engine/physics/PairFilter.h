#pragma once
// Which Bullet objects may form contact pairs in the simulation (private to engine/physics).
// Only pairs with a dynamic body make contacts; triggers and character controllers never do (their
// overlaps are found by their own tests), and colliders in one parent-child line never touch each
// other (a ragdoll's limbs, a character's own limbs).
#include "engine/physics/PhysicsNative.h"

namespace engine
{

class SceneObject;

// The scene object a Bullet object stands for: the collider's object, or the body's.
const SceneObject* ObjectOf(const btCollisionObject* object);
// Whether one of the two objects is the other or its ancestor.
bool InOneLine(const SceneObject& a, const SceneObject& b);

struct PairFilter : btOverlapFilterCallback
{
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

} // namespace engine
