/*
 * Starts or stops the particle system found on an object, and can place and play one copy of a
 * template. Play and Stop keep no state, while the copy is guarded by playedOnce for the
 * component's lifetime unless other code clears that public flag.
 */
#include "Modules/SDK-Module/Managers/ParticleEffectManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

namespace Tarvix::Tech
{
namespace
{
engine::ParticleSystem* SystemOf(engine::SceneObject* object)
{
    return object ? object->GetComponent<engine::ParticleSystem>() : nullptr;
}
} // namespace

void ParticleEffectManager::Play(engine::SceneObject* particleObject)
{
    if (engine::ParticleSystem* system = SystemOf(particleObject))
        system->Play();
}

void ParticleEffectManager::Stop(engine::SceneObject* particleObject)
{
    if (engine::ParticleSystem* system = SystemOf(particleObject))
        system->Stop();
}

void ParticleEffectManager::InstantiateAndPlayOnce(const ParticleTemplate& particleObject,
                                                   const glm::vec3& position, const glm::vec3& delta)
{
    if (playedOnce)
        return;
    // Set before the copy is attempted, so a template that fails uses up the single attempt and
    // its error is logged once.
    playedOnce = true;
    engine::SceneObject* copy = particleObject ? particleObject(GetWorld(), nullptr) : nullptr;
    engine::ParticleSystem* system = SystemOf(copy);
    // Covers an empty template, a template that returned null and a copy without a particle
    // system; only the last leaves an object to destroy.
    if (!system)
    {
        engine::Log::Error("ParticleEffectManager", "the particle template made no particle system");
        if (copy)
            GetWorld().Destroy(copy);
        return;
    }
    system->GetTransform().SetPosition(position + delta);
    system->Play();
}

} // namespace Tarvix::Tech
