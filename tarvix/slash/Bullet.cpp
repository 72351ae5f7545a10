/*
 * Moves a projectile in a straight line to a point fixed by MoveTo; until that call Update does
 * nothing.
 */
#include "slash/Bullet.h"

#include "slash/SlashMath.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Tarvix::Tech
{

void Bullet::MoveTo(const glm::vec3& position, float speed)
{
    // Detached so that the shooter's later movement no longer carries the bullet along.
    GetSceneObject().SetParent(nullptr, true);
    engine::Transform& transform = GetTransform();
    // At almost zero distance there is no usable direction to face, so the rotation stays.
    if (glm::distance(transform.Position(), position) > ARRIVAL_DISTANCE)
        transform.LookAt(position); // its streak trails behind
    m_TargetPos = position;
    m_MoveSpeed = speed;
    m_ShouldMove = true;
}

void Bullet::Update()
{
    if (!m_ShouldMove)
        return;
    engine::Transform& transform = GetTransform();
    if (glm::distance(transform.Position(), m_TargetPos) < ARRIVAL_DISTANCE)
        GetWorld().Destroy(&GetSceneObject());
    // At speed 20 and a 0.02 s frame, the step is at most 0.4.
    transform.SetPosition(SlashMath::MoveTowards(transform.Position(), m_TargetPos,
                                                 m_MoveSpeed * GetWorld().GetTime().deltaTime));
}

} // namespace Tarvix::Tech
