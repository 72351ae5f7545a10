#pragma once
// The enemies of the catalogue. Each root stands at its feet, faces +Z and carries Enemy with its
// action handler (DefaultEnemy or GunEnemy), RagdollHit, an Animator and an EnemyAnimListener,
// and a trigger capsule on the enemy layer that the player's dash touches. Hip, spine and head are
// kinematic bodies on the enemy-limb layer until the cut drops them; the body's renderer takes the
// dead material.
//
//   "Enemy_Default"  melee: "Attack" plays a strike whose "KillPlayer" comes 0.3 s in.
//   "Enemy_1"        the same melee behaviour in a bigger, helmeted body.
//   "Enemy_Gun"      shoots: "Shoot" loops a shot whose "OnAnimAct" fires a bullet from the muzzle.
namespace engine
{
class SceneObject;
}

namespace game
{

inline constexpr float ENEMY_HIT_RADIUS = 0.9f;        // of the trigger the dash touches
inline constexpr float ENEMY_ATTACK_EVENT_TIME = 0.3f; // seconds into the strike
inline constexpr float ENEMY_ATTACK_LENGTH = 0.8f;
inline constexpr float GUN_SHOT_EVENT_TIME = 0.35f; // seconds into each shot
inline constexpr float GUN_SHOT_PERIOD = 3.0f;      // one shot per loop of the clip
inline constexpr float GUN_BULLET_SPEED = 9.0f;     // slow enough to react to in slow motion
inline constexpr float BULLET_VISUAL_SIZE = 0.6f;   // across; its trigger is smaller

engine::SceneObject* BuildMeleeEnemy(engine::SceneObject* parent);
engine::SceneObject* BuildBruteEnemy(engine::SceneObject* parent);
engine::SceneObject* BuildGunEnemy(engine::SceneObject* parent);
// A gun enemy's bullet: a small trigger sphere on the bullet layer with a Bullet, drawn as a large
// lime ball with a streak behind it.
engine::SceneObject* BuildBullet(engine::SceneObject* parent);

} // namespace game
