/*
 * Passes a component's calls on to its Bullet body, which the first enable creates and registers
 * with the physics world. Until that body exists and has its world pointer set, velocities read as
 * zero, and pushes and pose syncs do nothing. Kinematic bodies ignore pushes too.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/World.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine
{

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody()
{
    // OnDisable normally did this already.
    if (m_Native && m_Native->world)
        m_Native->world->RemoveBody(*this);
}

void Rigidbody::SetKinematic(bool kinematic)
{
    if (m_Kinematic == kinematic)
        return;
    // Stored before the world is told, because that call passes only the body and not the new
    // value.
    m_Kinematic = kinematic;
    if (m_Native && m_Native->world)
        m_Native->world->SetKinematic(*m_Native);
}

glm::vec3 Rigidbody::Velocity() const
{
    return m_Native && m_Native->world ? ToGlm(m_Native->body->getLinearVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(const glm::vec3& velocity)
{
    if (!m_Native || !m_Native->world || m_Kinematic)
        return;
    m_Native->body->setLinearVelocity(ToBt(velocity));
    // Bullet does not move a sleeping body, so without this the new velocity would have no effect
    // until something else woke it.
    m_Native->body->activate(true);
}

glm::vec3 Rigidbody::AngularVelocity() const
{
    return m_Native && m_Native->world ? ToGlm(m_Native->body->getAngularVelocity()) : glm::vec3(0.0f);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode)
{
    if (!m_Native || !m_Native->world || m_Kinematic)
        return;
    m_Native->world->RefreshBodySettings(*m_Native); // an impulse divides by the mass set now
    btRigidBody& body = *m_Native->body;
    body.activate(true);
    // With mass 2 and an input of 10, Force over a 0.02 s step adds 0.1 to the velocity, Impulse
    // adds 5 at once, and VelocityChange adds 10.
    switch (mode)
    {
    case ForceMode::Force:
        body.applyCentralForce(ToBt(force));
        break;
    case ForceMode::Impulse:
        body.applyCentralImpulse(ToBt(force));
        break;
    case ForceMode::VelocityChange:
        body.setLinearVelocity(body.getLinearVelocity() + ToBt(force));
        break;
    }
}

void Rigidbody::AddTorque(const glm::vec3& torque, ForceMode mode)
{
    if (!m_Native || !m_Native->world || m_Kinematic)
        return;
    m_Native->world->RefreshBodySettings(*m_Native);
    btRigidBody& body = *m_Native->body;
    switch (mode)
    {
    case ForceMode::Force:
        body.applyTorque(ToBt(torque));
        break;
    case ForceMode::Impulse:
        body.applyTorqueImpulse(ToBt(torque));
        break;
    case ForceMode::VelocityChange:
        body.setAngularVelocity(body.getAngularVelocity() + ToBt(torque));
        break;
    }
    body.activate(true);
}

void Rigidbody::SyncFromTransform()
{
    if (m_Native && m_Native->world)
        m_Native->world->TeleportBody(*m_Native);
}

void Rigidbody::OnEnable()
{
    // Made once and reused when the component is enabled again.
    if (!m_Native)
        m_Native = std::make_unique<Native>();
    PhysicsWorld::Of(GetWorld()).GetImpl().AddBody(*this);
}

void Rigidbody::OnDisable()
{
    if (m_Native && m_Native->world)
        m_Native->world->RemoveBody(*this);
}

} // namespace engine
