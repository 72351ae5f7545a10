#pragma once
// A body that physics moves (dynamic) or that moves with its transform and pushes others
// (kinematic). Every Collider on its object and on child objects without their own Rigidbody
// belongs to it. Dynamic bodies write their pose back to the transform after each physics step.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine
{

enum class ForceMode
{
    Force,          // mass * distance / s^2, applied over one physics step
    Impulse,        // mass * distance / s, at once
    VelocityChange, // distance / s, at once, ignoring mass
};

class Rigidbody : public Component
{
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    bool useGravity = true;

    bool IsKinematic() const { return m_Kinematic; }
    void SetKinematic(bool kinematic);

    glm::vec3 Velocity() const;
    void SetVelocity(const glm::vec3& velocity);
    glm::vec3 AngularVelocity() const;
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Force mode: torque over one physics step; impulse: an angular impulse at once.
    void AddTorque(const glm::vec3& torque, ForceMode mode = ForceMode::Force);
    // Moves the body to the transform's current pose (kinematic bodies do so before every step).
    void SyncFromTransform();

    void OnEnable() override;
    void OnDisable() override;

    struct Native;
    Native* GetNative() const { return m_Native.get(); }

private:
    friend class PhysicsWorld;
    friend class Collider;
    bool m_Kinematic = false;
    std::unique_ptr<Native> m_Native;
};

} // namespace engine
