#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/ColliderShapes.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine
{

Collider::Collider() = default;

Collider::~Collider()
{
    // OnDisable normally did this already.
    if (m_Native && m_Native->world)
        m_Native->world->RemoveCollider(*this);
}

namespace
{
Rigidbody* FindAttached(const SceneObject& start)
{
    for (const SceneObject* object = &start; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (auto* rigidbody = dynamic_cast<Rigidbody*>(component.get()))
                if (rigidbody->IsActiveAndEnabled())
                    return rigidbody;
    return nullptr;
}
} // namespace

Rigidbody* Collider::AttachedRigidbody() const
{
    if (!m_Native || !m_Native->world)
        return FindAttached(GetSceneObject());
    Native& native = *m_Native;
    if (native.body)
        return native.body->rigidbody;
    // Bodies are active and enabled exactly while registered: the answer holds until a body joins
    // or leaves, or a parent changes (callbacks ask this for every pair in every step).
    const std::uint64_t bodies = native.world->bodyChanges;
    const std::uint64_t parents = Transform::ParentChanges();
    if (native.attachedBodies != bodies || native.attachedParents != parents)
    {
        native.attached = FindAttached(GetSceneObject());
        native.attachedBodies = bodies;
        native.attachedParents = parents;
    }
    return native.attached;
}

void Collider::GetBounds(glm::vec3& min, glm::vec3& max) const
{
    ColliderBounds(*this, min, max);
}

void Collider::RefreshShape()
{
    if (!m_Native || !m_Native->world)
        return;
    PhysicsWorld::Impl& world = *m_Native->world;
    world.RemoveCollider(*this);
    world.AddCollider(*this); // the same id: pairs it was in go on
}

void Collider::OnEnable()
{
    if (!m_Native)
        m_Native = std::make_unique<Native>();
    PhysicsWorld::Of(GetWorld()).GetImpl().AddCollider(*this);
}

void Collider::OnDisable()
{
    if (m_Native && m_Native->world)
        m_Native->world->RemoveCollider(*this);
}

} // namespace engine
