#pragma once
// An exploding barrel. A hit makes it blow up where it stands: the base haptic, the bomb blast, a
// shake of the main camera, a push that throws loose bodies (the fallen hero's limbs) away from it,
// and what it leaves behind (a scorch mark) uncovered; then the barrel itself is removed. Each
// part is skipped when its collaborator is missing.
#include "Modules/ForwardStack-Module/IObstacle.h"

#include "engine/core/Handle.h"

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class ParticleManager;

class BarrelObstacle : public IObstacle
{
public:
    // ---- Editor-set ----
    float m_BlastRadius = 3.5f;  // bodies within it are pushed
    float m_BlastImpulse = 2.0f; // per body, at the centre; it fades to nothing at the radius
    float m_ShakeDuration = 0.5f;
    float m_ShakeStrength = 0.5f;
    int m_ShakeVibrato = 10;
    // A child that shows only once the barrel has gone (a scorch mark); it stays in the scene.
    engine::Weak<engine::SceneObject> m_LeftBehind;

    // Takes the particle manager from the host (optional: without one no blast plays).
    void Awake() override;
    void HandleHitWithPlayer() override;

    bool HasExploded() const { return m_Exploded; }

private:
    void ShakeCamera();
    void PushBodies();
    void Uncover();

    engine::Weak<ParticleManager> m_ParticleManager;
    bool m_Exploded = false;
};

} // namespace Tarvix::Tech
