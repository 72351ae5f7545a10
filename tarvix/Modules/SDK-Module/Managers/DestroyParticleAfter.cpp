/*
 * Checks a particle effect every frame and destroys its object when a time limit or the end of
 * playback is reached. Start stores the handle and start time that Update tests.
 */
#include "Modules/SDK-Module/Managers/DestroyParticleAfter.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Tarvix::Tech
{

void DestroyParticleAfter::Start()
{
    _particleSystem = engine::WeakOf(GetSceneObject().GetComponent<engine::ParticleSystem>());
    if (DestroyDelay != 0.0f)
        _startTime = engine::Time::Now();
}

void DestroyParticleAfter::Update()
{
    if (DestroyDelay != 0.0f && engine::Time::Now() - _startTime > DestroyDelay)
        DestroyParticleSystem();
    // An object without a particle system counts as finished too.
    const engine::ParticleSystem* system = _particleSystem.Get();
    if (!system || !system->IsPlaying())
        DestroyParticleSystem();
}

void DestroyParticleAfter::DestroyParticleSystem()
{
    // Both checks in Update can hit in the same frame; the second call ends here.
    if (m_Destroyed)
        return;
    m_Destroyed = true;
    engine::World& world = GetWorld();
    if (DestroyParent)
        if (engine::SceneObject* parent = GetSceneObject().Parent())
            world.Destroy(parent);
    world.Destroy(&GetSceneObject());
}

} // namespace Tarvix::Tech
