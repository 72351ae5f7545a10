/*
 * Blows a barrel up once when it is hit. HandleHitWithPlayer runs the whole sequence in one call
 * and asks for the barrel's destruction last, because the steps before it read the barrel's
 * position, world and parent. The particle manager is looked up in Awake and held weakly, so it is
 * tested again at the hit.
 */
#include "Modules/ForwardStack-Module/BarrelObstacle.h"

#include "Modules/SDK-Module/Managers/CameraShaker.h"
#include "Modules/SDK-Module/Managers/HostManager.h"
#include "Modules/SDK-Module/Managers/ParticleManager.h"
#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

namespace Tarvix::Tech
{

void BarrelObstacle::Awake()
{
    m_ParticleManager = engine::WeakOf(FindHostManager<ParticleManager>());
}

void BarrelObstacle::HandleHitWithPlayer()
{
    if (m_Exploded)
        return;
    // Set before the effects start, so a further hit, even one caused by a step below, returns at
    // once.
    m_Exploded = true;
    IObstacle::HandleHitWithPlayer();
    if (ParticleManager* particles = m_ParticleManager.Get())
        particles->PlayParticle(Bindings::Particles::BombBlast, GetTransform().Position());
    SoundManager::TryPlayAudio(Bindings::Sounds::BarrelExplosion);
    ShakeCamera();
    PushBodies();
    Uncover();
    GetWorld().Destroy(&GetSceneObject());
}

void BarrelObstacle::ShakeCamera()
{
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    CameraShaker* shaker = GetWorld().FindObjectOfType<CameraShaker>();
    if (camera && shaker)
        shaker->shake(&camera->GetSceneObject(), m_ShakeDuration, m_ShakeStrength, m_ShakeVibrato);
}

void BarrelObstacle::PushBodies()
{
    const glm::vec3 centre = GetTransform().Position();
    std::vector<engine::Rigidbody*> pushed;
    for (engine::Collider* collider :
         engine::PhysicsWorld::Of(GetWorld()).OverlapSphere(centre, m_BlastRadius, engine::ALL_LAYERS))
    {
        engine::Rigidbody* body = collider->GetSceneObject().GetComponent<engine::Rigidbody>();
        // A body with several colliders on its object is found once for each, and the list keeps
        // it to one push. Kinematic bodies are skipped because forces do not move them.
        if (!body || body->IsKinematic() || std::find(pushed.begin(), pushed.end(), body) != pushed.end())
            continue;
        pushed.push_back(body);
        glm::vec3 away = body->GetTransform().Position() - centre;
        const float distance = glm::length(away);
        // A body at the very centre has no direction to be pushed in, so it goes straight up
        // instead of being divided by almost zero.
        away = distance > 1e-3f ? away / distance : glm::vec3(0.0f, 1.0f, 0.0f);
        // With radius 3.5 and impulse 2, a body 1.75 away gets 1 - 0.5 = 0.5 of it, an impulse of
        // 1. A large body can overlap the sphere with its origin outside; the clamp then gives 0
        // instead of a pull inward.
        const float falloff = std::max(0.0f, 1.0f - distance / m_BlastRadius);
        // A little up as well as away, so the body is knocked over rather than slid along the ground.
        body->AddForce(glm::normalize(away + glm::vec3(0.0f, 0.5f, 0.0f)) * (m_BlastImpulse * falloff),
                       engine::ForceMode::Impulse);
    }
}

void BarrelObstacle::Uncover()
{
    engine::SceneObject* left = m_LeftBehind.Get();
    if (!left)
        return;
    // Moved up to the barrel's parent before the barrel is destroyed, since a child would go with
    // it.
    left->SetParent(GetSceneObject().Parent(), true);
    left->SetActive(true);
}

} // namespace Tarvix::Tech
