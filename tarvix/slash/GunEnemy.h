#pragma once
// The ranged enemy. When its area activates it aims (at the player's chest, or straight ahead) and
// starts shooting; each shot of the shoot animation (OnAnimAct) fires a bullet from the muzzle and,
// 0.2 s of game time later, reports the enemy ready. Once the level is over (the player died or
// won) it fires no more: a shot at a fallen or winning hero would only muddle what ended the level.
#include "slash/IEnemyActionHandler.h"

#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <any>
#include <functional>

namespace engine
{
class AimRig;
class SceneObject;
} // namespace engine

namespace Tarvix::Tech
{

class ParticleManager;
class Player;

class GunEnemy : public IEnemyActionHandler
{
public:
    enum class ShootDirection
    {
        Forward = 0, // straight ahead, wherever the player is
        Player = 1,  // at the player's chest
    };

    // Builds a bullet (its root carries a Bullet) under `parent` and returns it.
    using BulletTemplate = std::function<engine::SceneObject*(engine::SceneObject* parent)>;

    static constexpr float FORWARD_SHOT_DISTANCE = 100.0f;
    static constexpr float READY_AFTER_SHOT = 0.2f; // scaled seconds
    static constexpr float FACE_PLAYER_SECONDS = 0.1f;

    // ---- Editor-set ----
    engine::Weak<engine::SceneObject> m_Nozzle;
    BulletTemplate m_BulletTemplate;
    float m_AttackPlayerSpeed = 20.0f; // not used by the gun
    float m_RotationSpeed = 2000.0f;   // not used by the gun
    float m_BulletMoveSpeed = 20.0f;
    engine::Weak<engine::AimRig> m_Rig;
    engine::Weak<engine::SceneObject> m_RigTargetTransform;
    float m_PlayerFollowSpeed = 20.0f;

    void SetThisShootDirection(ShootDirection direction) { m_ShootDirection = direction; }
    ShootDirection ThisShootDirection() const { return m_ShootDirection; }

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void HandleAreaActivation(InteractionArea& area) override;
    void HandlePlayerMoveComplete() override;
    void KillPlayer() override;
    void OnAnimAct() override;

    bool IsPlayerInArea() const { return m_IsPlayerInArea; }
    // The player died or won: no more shots.
    bool IsLevelOver() const;
    // Normally found when started.
    void SetPlayer(Tarvix::Tech::Player* player);

private:
    Tarvix::Tech::Player* FindPlayer();
    glm::vec3 ShotTarget(const engine::SceneObject& bullet) const;
    void OnLevelOver(const std::any& data);

    ShootDirection m_ShootDirection = ShootDirection::Player;
    engine::Weak<Tarvix::Tech::Player> m_Player;
    engine::Weak<ParticleManager> m_ParticleManager;
    engine::Weak<InteractionArea> m_InteractionArea;
    bool m_IsPlayerInArea = false;
    bool m_LevelOver = false;
    bool m_Listening = false;
};

} // namespace Tarvix::Tech
