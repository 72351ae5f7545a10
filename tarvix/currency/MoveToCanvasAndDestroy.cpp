/*
 * Implements the removal step of the stylish destroyer: HandleDestroy queues a copy once its delay
 * is over, and Update moves the queued copies each frame until they have travelled far enough to
 * be destroyed.
 */
#include "currency/MoveToCanvasAndDestroy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace Tarvix::Tech
{

void MoveToCanvasAndDestroy::Start()
{
    m_ItemsToDestroy.clear();
}

void MoveToCanvasAndDestroy::HandleDestroy(engine::SceneObject& go)
{
    // Kinematic, so physics forces do not compete with the positions Update sets.
    if (auto* body = go.GetComponent<engine::Rigidbody>())
        body->SetKinematic(true);
    // A copy handed over twice keeps its single entry; a second one would double its speed.
    for (const Item& item : m_ItemsToDestroy)
        if (item.object.Get() == &go)
            return;
    m_ItemsToDestroy.push_back({go.Handle(), 0.0f});
}

void MoveToCanvasAndDestroy::Update()
{
    const float step = m_RiseSpeed * engine::Time::DeltaTime();
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    for (Item& item : m_ItemsToDestroy)
    {
        engine::SceneObject* object = item.object.Get();
        if (!object)
            continue;
        engine::Transform& t = object->GetTransform();
        // Without a camera, or practically on top of it, the copy rises straight up, which also
        // avoids dividing by zero.
        glm::vec3 towards = camera ? camera->GetTransform().Position() - t.Position() : glm::vec3(0, 1, 0);
        const float length = glm::length(towards);
        towards = length > 1e-4f ? towards / length : glm::vec3(0, 1, 0);
        t.SetPosition(t.Position() + towards * step);
        item.travelled += step;
        // At the default 8 units per second, 10 units take 1.25 s.
        if (item.travelled >= m_RiseDistance)
        {
            GetWorld().Destroy(object);
            // Clearing the handle marks the entry for the sweep below; erasing inside the loop
            // would invalidate its iterators.
            item.object = {};
        }
    }
    m_ItemsToDestroy.erase(std::remove_if(m_ItemsToDestroy.begin(), m_ItemsToDestroy.end(),
                                          [](const Item& item) { return !item.object; }),
                           m_ItemsToDestroy.end());
}

} // namespace Tarvix::Tech
