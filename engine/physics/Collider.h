#pragma once
// A collision shape on a scene object. Without a Rigidbody on the object (or an ancestor) it is
// static: it follows its transform when moved, and pushes nothing. A trigger reports contacts
// (OnTriggerEnter/Stay/Exit) to the components of both objects and blocks nothing.
// The shape is scaled by the object's world scale; `center` is in the object's local space.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine
{

class Rigidbody;
class PhysicsWorld;

class Collider : public Component
{
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    glm::vec3 center{0.0f};

    // The body this collider belongs to (on its object or an ancestor), or nullptr when static.
    Rigidbody* AttachedRigidbody() const;
    // World-space axis-aligned bounds of the shape.
    void GetBounds(glm::vec3& min, glm::vec3& max) const;
    // Call after changing the shape's size fields (or `isTrigger`) once the collider is in the
    // simulation (after the step or query that followed its enabling; see PhysicsWorld.h).
    void RefreshShape();

    void OnEnable() override;
    void OnDisable() override;

    // Backend data, owned by the physics world.
    struct Native;
    Native* GetNative() const { return m_Native.get(); }

protected:
    friend class PhysicsWorld;
    friend class Rigidbody;
    enum class ShapeKind
    {
        Box,
        Sphere,
        Capsule,
    };
    virtual ShapeKind Kind() const = 0;

private:
    std::unique_ptr<Native> m_Native;
};

class BoxCollider : public Collider
{
public:
    glm::vec3 size{1.0f}; // full extents, local units

protected:
    ShapeKind Kind() const override { return ShapeKind::Box; }
};

class SphereCollider : public Collider
{
public:
    float radius = 0.5f;

protected:
    ShapeKind Kind() const override { return ShapeKind::Sphere; }
};

// Upright (local Y) capsule; `height` includes both caps.
class CapsuleCollider : public Collider
{
public:
    float radius = 0.5f;
    float height = 2.0f;

protected:
    ShapeKind Kind() const override { return ShapeKind::Capsule; }
};

} // namespace engine
