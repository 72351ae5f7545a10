/*
 * Assembles the enemies and their bullet from child objects, colliders and components. BuildBody
 * makes what the enemies share and returns pointers to it; BuildMelee and BuildGunEnemy then add
 * the action handler, the animation states and the weapon. The strike and the shot are timed by
 * events inside the clips, under names EnemyAnimListener defines, so clip lengths and event times
 * decide when an enemy acts. Parts refer to each other by weak references and handles, so a part
 * has to be created before it is linked.
 */
#include "game/templates/EnemyTemplates.h"

#include "engine/anim/AimRig.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/templates/CatalogueKeys.h"
#include "game/templates/Layers.h"
#include "game/templates/SlashMaterials.h"
#include "game/templates/Visuals.h"
#include "slash/Bullet.h"
#include "slash/DefaultEnemy.h"
#include "slash/Enemy.h"
#include "slash/EnemyAnimListener.h"
#include "slash/GunEnemy.h"
#include "slash/RagdollHit.h"

namespace game
{
namespace
{
// What may differ in the shared body. Sizes and offsets in BuildBody are multiplied by scale
// together, so a brute at 1.25 gets a hit radius of 0.9 * 1.25 = 1.125.
struct BodySize
{
    float scale = 1.0f; // of every part, from the feet up
    engine::MaterialRef material;
};

// What a caller needs to finish an enemy: the spine to hang a weapon on, the head for a helmet,
// the enemy for its action handler and the animator for its states. The hip is left out because
// nothing is attached to it later.
struct Body
{
    engine::SceneObject* root = nullptr;
    engine::SceneObject* spine = nullptr;
    engine::SceneObject* head = nullptr;
    Tarvix::Tech::Enemy* enemy = nullptr;
    engine::Animator* animator = nullptr;
};

// Gives back both the body and, through limb, the object: BuildBody lists the bodies in Enemy and
// hangs the visuals on the objects. The position is measured from the root, which stands at the
// feet.
engine::Rigidbody* AddLimb(engine::SceneObject& root, const char* name, const glm::vec3& position,
                           const glm::vec3& size, engine::SceneObject*& limb)
{
    limb = MakeChild(&root, name, position);
    limb->SetLayer(Layers::ENEMY_LIMBS);
    auto* body = limb->AddComponent<engine::Rigidbody>();
    body->SetKinematic(true); // until the cut
    body->mass = 0.5f;
    AddBoxCollider(*limb, size);
    return body;
}

// The parts every enemy shares. The limbs stack without touching so the ragdoll falls apart
// cleanly; the body capsule rides on the spine and the head on the head body.
Body BuildBody(engine::SceneObject* parent, const char* name, const BodySize& size)
{
    const float s = size.scale;
    Body body;
    body.root = MakeChild(parent, name);
    body.root->SetLayer(Layers::ENEMY);
    body.root->SetTag("Enemy");
    // Wider than the body: a quick stroke makes a fast dash, and the dash is only tested at each
    // physics step, so a slim target would be stepped over.
    auto* capsule = body.root->AddComponent<engine::CapsuleCollider>();
    capsule->isTrigger = true;
    capsule->radius = ENEMY_HIT_RADIUS * s;
    capsule->height = 2.0f * s;
    // Half the height, so the capsule starts at the feet and ends at 2.0 * s.
    capsule->center = glm::vec3(0.0f, 1.0f * s, 0.0f);

    engine::SceneObject* hip = nullptr;
    // At scale 1 the hip spans 0.10 to 0.80, the spine 0.85 to 1.45 and the head 1.55 to 1.97,
    // which leaves gaps of 0.05 and 0.10. Keep a gap when changing a size or a height, or the
    // boxes overlap when the limbs are let go.
    engine::Rigidbody* hipBody =
        AddLimb(*body.root, "Hip", {0.0f, 0.45f * s, 0.0f}, glm::vec3(0.6f, 0.7f, 0.45f) * s, hip);
    engine::Rigidbody* spineBody =
        AddLimb(*body.root, "Spine", {0.0f, 1.15f * s, 0.0f}, glm::vec3(0.6f, 0.6f, 0.45f) * s, body.spine);
    engine::Rigidbody* headBody =
        AddLimb(*body.root, "Head", {0.0f, 1.76f * s, 0.0f}, glm::vec3(0.42f) * s, body.head);

    // One mesh covers hip and spine: its middle is at 1.15 - 0.35 = 0.80 and it is 1.5 tall, so it
    // runs from 0.05 to 1.55 at scale 1. As a child of the spine it falls with that limb.
    engine::MeshRenderer* renderer =
        AddVisual(*body.spine, "Body", Shape::Capsule, glm::vec3(0.8f, 1.5f, 0.6f) * s, size.material,
                  {0.0f, -0.35f * s, 0.0f});
    AddVisual(*body.head, "HeadMesh", Shape::Sphere, glm::vec3(0.5f) * s, Materials().skin);

    body.animator = body.root->AddComponent<engine::Animator>();
    body.enemy = body.root->AddComponent<Tarvix::Tech::Enemy>();
    body.enemy->m_LimbRBs = {engine::WeakOf(hipBody), engine::WeakOf(spineBody), engine::WeakOf(headBody)};
    body.enemy->HipRB = engine::WeakOf(hipBody);
    body.enemy->SpineRB = engine::WeakOf(spineBody);
    body.enemy->Animator = engine::WeakOf(body.animator);
    body.enemy->Renderer = engine::WeakOf(renderer);
    body.enemy->DeadMaterial = Materials().deadEnemy;
    body.enemy->FlashMaterial = Materials().hitFlash;
    body.root->AddComponent<Tarvix::Tech::RagdollHit>();
    return body;
}

// Both melee enemies come from here and differ only in name and scale; the brute adds its helmet
// afterwards.
Body BuildMelee(engine::SceneObject* parent, const char* name, float scale)
{
    Body body = BuildBody(parent, name, {scale, Materials().meleeEnemy});
    auto* melee = body.root->AddComponent<Tarvix::Tech::DefaultEnemy>();
    // The same field takes a DefaultEnemy here and a GunEnemy below; this link is what makes the
    // shared Enemy fight one way or the other.
    body.enemy->m_EnemyActionHandler = engine::WeakOf(melee);

    engine::AnimationClip idle{"Idle", 1.0f, true, {}};
    // The strike does not loop: its event comes at 0.3 s of 0.8 s, which leaves 0.5 s of
    // follow-through before Idle.
    engine::AnimationClip strike{
        "Attack",
        ENEMY_ATTACK_LENGTH,
        false,
        {{ENEMY_ATTACK_EVENT_TIME, Tarvix::Tech::EnemyAnimListener::KILL_PLAYER_EVENT}}};
    body.animator->AddState("Idle", idle);
    body.animator->AddState("Attack", strike, "Idle");
    body.animator->AddTriggerTransition("Attack", "Attack");
    body.animator->SetFloat("Forward", 0.0f);
    body.root->AddComponent<Tarvix::Tech::EnemyAnimListener>();

    // A blade held out in front, on the spine so it falls with the body.
    AddVisual(*body.spine, "Blade", Shape::Box, glm::vec3(0.08f, 0.12f, 0.9f) * scale, Materials().steel,
              glm::vec3(0.42f, -0.1f, 0.45f) * scale);
    return body;
}
} // namespace

engine::SceneObject* BuildMeleeEnemy(engine::SceneObject* parent)
{
    return BuildMelee(parent, CatalogueKeys::ENEMY_DEFAULT, 1.0f).root;
}

engine::SceneObject* BuildBruteEnemy(engine::SceneObject* parent)
{
    // The helmet below is sized outright and not by the scale: the head mesh is 0.5 * 1.25 = 0.625
    // across and the helmet 0.62 wide. A new scale needs new helmet numbers.
    const Body body = BuildMelee(parent, CatalogueKeys::ENEMY_1, 1.25f);
    AddVisual(*body.head, "Helmet", Shape::Box, {0.62f, 0.3f, 0.62f}, Materials().gunMetal,
              {0.0f, 0.2f, 0.0f});
    return body.root;
}

engine::SceneObject* BuildGunEnemy(engine::SceneObject* parent)
{
    Body body = BuildBody(parent, CatalogueKeys::ENEMY_GUN, {1.0f, Materials().gunEnemy});
    auto* gun = body.root->AddComponent<Tarvix::Tech::GunEnemy>();
    body.enemy->m_EnemyActionHandler = engine::WeakOf(gun);

    // The gun at chest height, pointing ahead; the muzzle at its tip.
    AddVisual(*body.spine, "Gun", Shape::Box, {0.16f, 0.18f, 0.8f}, Materials().gunMetal,
              {0.3f, 0.05f, 0.55f});
    // The gun reaches 0.55 + 0.4 = 0.95 ahead of the spine, so the muzzle point lies 0.05 beyond
    // the tip.
    engine::SceneObject* nozzle = MakeChild(body.spine, "Muzzle", {0.3f, 0.05f, 1.0f});
    // Hung on the root at 1.2, the muzzle's own height (1.15 for the spine plus 0.05), so the
    // first aim is level. The rig and the gun are both given this one object and so share a single
    // target.
    engine::SceneObject* aim = MakeChild(body.root, "AimTarget", {0.0f, 1.2f, 10.0f});
    auto* rig = body.root->AddComponent<engine::AimRig>();
    rig->target = aim->Handle();

    gun->m_Nozzle = nozzle->Handle();
    // A builder function and not an object, so each call yields a new bullet.
    gun->m_BulletTemplate = BuildBullet;
    gun->m_BulletMoveSpeed = GUN_BULLET_SPEED;
    gun->m_Rig = engine::WeakOf(rig);
    gun->m_RigTargetTransform = aim->Handle();

    engine::AnimationClip aimIdle{"Aim", 1.0f, true, {}};
    // The clip loops, so its event returns every period: 0.35 s after the state starts, then at
    // 3.35 s and 6.35 s.
    engine::AnimationClip shoot{"Shoot",
                                GUN_SHOT_PERIOD,
                                true,
                                {{GUN_SHOT_EVENT_TIME, Tarvix::Tech::EnemyAnimListener::ANIM_ACT_EVENT}}};
    body.animator->AddState("Aim", aimIdle);
    body.animator->AddState("Shoot", shoot);
    body.animator->AddTriggerTransition("Shoot", "Shoot",
                                        "Aim"); // a second trigger does not restart the loop
    body.root->AddComponent<Tarvix::Tech::EnemyAnimListener>();
    return body.root;
}

engine::SceneObject* BuildBullet(engine::SceneObject* parent)
{
    engine::SceneObject* root = MakeChild(parent, "Bullet");
    root->SetLayer(Layers::BULLET);
    auto* sphere = root->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.2f;
    root->AddComponent<Tarvix::Tech::Bullet>();
    // Larger than its trigger, so it reads from the top camera; the streak trails it (a bullet
    // faces where it flies).
    AddVisual(*root, "BulletMesh", Shape::Sphere, glm::vec3(BULLET_VISUAL_SIZE), Materials().bullet);
    // Centred 0.55 back and 1.2 long, the streak runs from -1.15 to 0.05, so its front end is
    // hidden inside the ball.
    AddVisual(*root, "BulletStreak", Shape::Sphere, {0.3f, 0.3f, 1.2f}, Materials().bulletTrail,
              {0.0f, 0.0f, -0.55f});
    return root;
}

} // namespace game
