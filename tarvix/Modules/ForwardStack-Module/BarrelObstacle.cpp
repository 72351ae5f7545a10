#include "Modules/ForwardStack-Module/BarrelObstacle.h"

#include "Modules/SDK-Module/Managers/HostManager.h"
#include "Modules/SDK-Module/Managers/ParticleManager.h"
#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace Tarvix::Tech
{

void BarrelObstacle::Awake()
{
    m_ParticleManager = engine::WeakOf(FindHostManager<ParticleManager>());
}

void BarrelObstacle::HandleHitWithPlayer()
{
    IObstacle::HandleHitWithPlayer();
    if (ParticleManager* particles = m_ParticleManager.Get())
        particles->PlayParticle(Bindings::Particles::BombBlast, GetTransform().Position());
    SoundManager::TryPlayAudio(Bindings::Sounds::BarrelExplosion);
    GetWorld().Destroy(&GetSceneObject());
}

} // namespace Tarvix::Tech
