/*
 * Makes the data-driven particle template: a callable that owns its data and builds a fresh,
 * self-removing effect object on each call.
 */
#include "Modules/SDK-Module/Managers/ParticleTemplate.h"

#include "Modules/SDK-Module/Managers/DestroyParticleAfter.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace Tarvix::Tech
{

ParticleTemplate MakeParticleTemplate(ParticleTemplateData data)
{
    // The data lives inside the closure, so the template can be called repeatedly after the
    // caller's copy is gone.
    return [data = std::move(data)](engine::World& world, engine::SceneObject* parent) -> engine::SceneObject*
    {
        // Declared outside the block because the batch must end, letting the components wake,
        // before the object is returned.
        engine::SceneObject* object = nullptr;
        {
            // Fields first, then Awake: the system must know its settings before it is enabled.
            engine::World::SpawnBatch batch(world);
            object = world.CreateObject(data.name, parent);
            object->GetTransform().SetLocalEulerAngles(data.rotation);
            object->GetTransform().SetLocalScale(data.scale);
            object->AddComponent<engine::ParticleSystem>()->settings = data.settings;
            auto* destroy = object->AddComponent<DestroyParticleAfter>();
            destroy->DestroyParent = data.DestroyParent;
            destroy->DestroyDelay = data.DestroyDelay;
        }
        return object;
    };
}

} // namespace Tarvix::Tech
