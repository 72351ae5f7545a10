/*
 * Runs a character capsule as a component: enabling it supplies a collider for the rest of
 * physics, and each Move sweeps a separate shape of the same size through the world. Move checks
 * its state, brings the physics world up to date, hands the motion to CharacterMotion, then
 * applies the resulting displacement to the transform. The grounded flag it stores feeds the next
 * Move, so calls depend on the one before.
 */
#include "engine/physics/CharacterController.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterControllerCollider.h"
#include "engine/physics/CharacterMotion.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/PhysicsWorldImpl.h"

#include <cmath>

namespace engine
{
namespace
{
bool IsFinite(const glm::vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
} // namespace

// Defined here because destroying the unique_ptr needs the complete Native type, which the header
// only declares.
CharacterController::CharacterController() = default;
CharacterController::~CharacterController() = default;

void CharacterController::OnEnable()
{
    if (!m_Native)
        m_Native = std::make_unique<Native>();
    // Reuses the collider from an earlier enable; a second one is added only when the handle no
    // longer resolves.
    if (Collider* collider = m_Native->collider.Get())
        collider->SetEnabled(true);
    else
        m_Native->collider = MakeWeak(GetSceneObject().AddComponent<CharacterControllerCollider>(this));
}

void CharacterController::OnDisable()
{
    if (Collider* collider = m_Native ? m_Native->collider.Get() : nullptr)
        collider->SetEnabled(false);
}

void CharacterController::OnDestroy()
{
    if (Collider* collider = m_Native ? m_Native->collider.Get() : nullptr)
        GetWorld().Destroy(collider);
}

unsigned CharacterController::Move(const glm::vec3& motion)
{
    Collider* collider = m_Native ? m_Native->collider.Get() : nullptr;
    Collider::Native* capsule = collider ? collider->GetNative() : nullptr;
    // A NaN or infinite motion would otherwise end up in the transform's position.
    if (!IsActiveAndEnabled() || !capsule || !capsule->world || !IsFinite(motion))
        return COLLIDED_NONE;
    PhysicsWorld::Impl& world = *capsule->world;
    world.SyncForQuery();
    Transform& transform = GetTransform();

    float capsuleRadius = 0.0f;
    float capsuleHeight = 0.0f;
    ControllerCapsule(*this, transform.LossyScale(), capsuleRadius, capsuleHeight);
    if (!m_Native->sweepShape || capsuleRadius != m_Native->sweepRadius ||
        capsuleHeight != m_Native->sweepHeight)
    {
        // Bullet's capsule height excludes the caps: radius 0.5 and total height 2 give a cylinder
        // of 1.
        m_Native->sweepShape =
            std::make_unique<btCapsuleShape>(capsuleRadius, capsuleHeight - 2.0f * capsuleRadius);
        m_Native->sweepRadius = capsuleRadius;
        m_Native->sweepHeight = capsuleHeight;
        collider->RefreshShape(); // what triggers and rays see takes the new size too
        world.SyncForQuery();
    }
    // Checked only after the syncs, since RefreshShape takes the collider out and adds it again.
    if (!capsule->bulletObject)
        return COLLIDED_NONE;

    const CharacterMotion mover{world,
                                capsule->bulletObject.get(),
                                GetSceneObject(),
                                *m_Native->sweepShape,
                                capsuleHeight * 0.5f,
                                collisionMask,
                                stepOffset,
                                std::max(0.0f, skinWidth)};
    const glm::vec3 center = ToGlm(ColliderPose(*collider).getOrigin());
    const CharacterMotion::Result result = mover.Move(center, motion, m_Grounded);
    // Added as an offset because the sweep works on the capsule's centre, not the object's origin.
    transform.SetPosition(transform.Position() + result.displacement);
    m_Grounded = (result.flags & COLLIDED_BELOW) != 0;
    const float delta = Time::DeltaTime();
    m_Velocity = delta > 0.0f ? result.displacement / delta : glm::vec3(0.0f);
    return result.flags;
}

} // namespace engine
