#pragma once
// The collider a CharacterController shows to the rest of physics: an upright capsule of the
// controller's size. The controller adds it to its own object when first enabled, enables and
// disables it with itself and destroys it with itself, so triggers and ray casts see the
// controller as a collider of its object (trigger callbacks receive this one as `other`).
// It is kinematic: it blocks no body, and bodies do not push it.
#include "engine/core/Handle.h"
#include "engine/physics/Collider.h"

namespace engine
{

class CharacterController;

class CharacterControllerCollider : public Collider
{
public:
    explicit CharacterControllerCollider(CharacterController* controller);

    CharacterController* Controller() const { return m_Controller.Get(); }

protected:
    ShapeKind Kind() const override { return ShapeKind::Capsule; }

private:
    Weak<CharacterController> m_Controller;
};

} // namespace engine
