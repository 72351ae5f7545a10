/*
 * Hands the object over to a scale tween whose completion destroys it, so the object outlives the
 * call by m_ScaleTime.
 */
#include "currency/ScaleDownAndDestroy.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"

namespace Tarvix::Tech
{

void ScaleDownAndDestroy::HandleDestroy(engine::SceneObject& go)
{
    // Kinematic first, so that forces and collisions no longer move the body while it shrinks.
    if (auto* body = go.GetComponent<engine::Rigidbody>())
        body->SetKinematic(true);
    engine::Transform& t = go.GetTransform();
    // Something else may destroy the object during the tween; the weak handle then reads null and
    // the callback does nothing.
    engine::Weak<engine::SceneObject> handle = go.Handle();
    engine::World* world = &GetWorld();
    engine::Tweens(*world)
        .Scale(t, t.LocalScale() * 0.1f, m_ScaleTime)
        .SetEase(m_ScaleEase)
        .OnComplete(
            [world, handle]
            {
                if (engine::SceneObject* object = handle.Get())
                    world->Destroy(object);
            });
}

} // namespace Tarvix::Tech
