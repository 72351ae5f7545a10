#pragma once
// The common body of an enemy in a combat area: ragdoll, death display and the bookkeeping with
// its area. What it does comes from two components on the same object: an action handler (when
// the area activates and after each dash) and a hit handler (how the body takes the cut).
//
// Life: alive → area activated (the handler reports ready) → hit by a dash: dead, cleared from its
// area exactly once. A cut flashes the body before it greys, and the cut that clears the area slows
// time for a moment and plays a heavy haptic. A dash can reach an enemy whose area has not activated yet (a
// path drawn into the next area): it dies then, and is reported ready and clear as soon as its area
// activates, so that area still becomes clear.
#include "idlearcade/IInteractionItem.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/Material.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{
class Animator;
class MeshRenderer;
class Rigidbody;
} // namespace engine

namespace Tarvix::Tech
{

class IEnemyActionHandler;
class IEnemyHitHandler;
class InteractionArea;
class ParticleManager;

class Enemy : public engine::Component, public IInteractionItem
{
public:
    // ---- Editor-set ----
    std::vector<engine::Weak<engine::Rigidbody>> m_LimbRBs; // ragdoll bodies
    // Default to the handlers on the same object when left empty.
    engine::Weak<IEnemyActionHandler> m_EnemyActionHandler;
    engine::Weak<IEnemyHitHandler> m_EnemyHitHandler;
    engine::Weak<engine::Rigidbody> HipRB; // receive the hit impulse
    engine::Weak<engine::Rigidbody> SpineRB;
    engine::Weak<engine::Animator> Animator; // "Forward" (float), "Attack" and "Shoot" (triggers)
    engine::Weak<engine::MeshRenderer> Renderer;
    engine::MaterialRef DeadMaterial;  // shown once dead
    engine::MaterialRef FlashMaterial; // shown for a moment when cut, before the dead one; may be empty
    float m_FlashSeconds = 0.1f;       // real seconds
    // The cut that clears the area slows time for a moment (the time manager's DefaultSlowMo).
    bool m_SlowTimeOnLastCut = true;

    // Set when the area activates.
    Tarvix::Tech::InteractionArea* RegisteredInteractionArea() const;
    bool IsDead() const { return m_IsDead; }

    void Start() override;

    // The player's dash touched this enemy; `sourcePos` is the player's position. A dead enemy
    // ignores it.
    void HandleHit(const glm::vec3& sourcePos);
    void MakeNonKinematic();

    void OnPlayerMoveStarted() override;
    void OnAreaActivated(Tarvix::Tech::InteractionArea& registeredArea) override;
    void OnPlayerMoveComplete() override;

    bool IsFlashing() const { return m_Flashing; }

private:
    void EnsureInitialised();
    void ShowDead();
    void Flash();
    engine::Routine FlashThenShowDead();
    void OnLastCut();

    engine::Weak<Tarvix::Tech::InteractionArea> m_RegisteredInteractionArea;
    engine::Weak<Tarvix::Tech::ParticleManager> m_ParticleManager;
    bool m_IsDead = false;
    bool m_Initialised = false;
    bool m_ReportedClear = false;
    bool m_Flashing = false;
};

} // namespace Tarvix::Tech
