/*
 * Runs enemies, their attack handlers, bullets and limb bodies through short simulated scenes and
 * checks the result on the player, the area and the animator. A test assembles its enemies first,
 * runs a frame, and only then gives the cue: activating an area, reporting the end of a player
 * move, or landing a hit. After the cue it steps frames until the effect shows. The world, the
 * runner, the player and the event counters come from SlashWorld, and GoogleTest builds a new
 * fixture for each test, so nothing carries over between tests, though the passes of a loop inside
 * one test do share a world.
 */
#include "tarvix/slash/SlashWorld.h"

#include "slash/Bullet.h"
#include "slash/DefaultEnemy.h"
#include "slash/Enemy.h"
#include "slash/EnemyAnimListener.h"
#include "slash/GunEnemy.h"
#include "slash/RagdollHit.h"
#include "slash/SlashMath.h"

#include "engine/anim/AimRig.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;
using namespace slashtests;

namespace
{

// Raw pointers into one scene object, none of them owning. They all dangle once `object` is
// destroyed. The handler keeps its concrete type so that a test can set its fields directly.
template <class Handler>
struct EnemyParts
{
    engine::SceneObject* object = nullptr;
    Enemy* enemy = nullptr;
    Handler* handler = nullptr;
    engine::Animator* animator = nullptr;
};

class EnemyTest : public ::testing::Test, public SlashWorld
{
protected:
    // Puts animator, handler and Enemy on one object and links the animator by hand. It runs no
    // frame, so a caller can still add clips, listeners or limbs before its own first
    // runner.Run(1).
    template <class Handler>
    EnemyParts<Handler> MakeEnemy(const glm::vec3& position)
    {
        engine::SceneObject* object = world.CreateObject("Enemy");
        object->SetLayer(Player::ENEMY_LAYER);
        object->GetTransform().SetPosition(position);
        EnemyParts<Handler> parts;
        parts.object = object;
        parts.animator = object->AddComponent<engine::Animator>();
        parts.handler = object->AddComponent<Handler>();
        parts.enemy = object->AddComponent<Enemy>();
        parts.enemy->Animator = engine::WeakOf(parts.animator);
        return parts;
    }

    // An idle loop and a one-shot clip that raises `event` 0.05 s in, entered by `trigger`.
    static void AddClipWithEvent(engine::Animator& animator, const std::string& trigger,
                                 const std::string& event)
    {
        engine::AnimationClip idle{"Idle", 1.0f, true, {}};
        // `trigger` serves as clip name, state name and trigger name at once, so it must match the
        // trigger the handler fires, such as "Attack" or "Shoot"; otherwise the event is not
        // raised.
        engine::AnimationClip act{trigger, 0.3f, false, {{0.05f, event}}};
        animator.AddState("Idle", idle);
        animator.AddState(trigger, act, "Idle");
        animator.AddTriggerTransition(trigger, trigger);
    }

    // Leaves out height: from (0, 2, 4.9) to the origin this gives 4.9, where the full distance
    // would be about 5.29.
    static float HorizontalDistance(const glm::vec3& a, const glm::vec3& b)
    {
        return glm::length(SlashMath::Horizontal(a - b));
    }
};

// ShouldAttackPlayer is left at its default here. Such an enemy must not hold up the area, and the
// end of a player move must not set it going.
TEST_F(EnemyTest, AMeleeEnemyWithoutOrdersStandsStillAndIsReadyAtOnce)
{
    auto melee = MakeEnemy<DefaultEnemy>(glm::vec3(0.0f, 0.0f, 20.0f));
    runner.Run(1);
    InteractionArea* area = AddArea(30.0f, {melee.enemy});
    area->Activate();
    EXPECT_TRUE(area->IsInteractionAreaReady());

    melee.enemy->OnPlayerMoveComplete();
    runner.Run(30);
    // Compared for exact equality on purpose: even a tiny drift over the 30 frames counts as
    // moving.
    EXPECT_EQ(melee.object->GetTransform().Position(), glm::vec3(0.0f, 0.0f, 20.0f));
    EXPECT_FALSE(melee.handler->IsAttackingPlayer());
    EXPECT_EQ(melee.animator->TriggerCount("Attack"), 0);
}

TEST_F(EnemyTest, AMeleeEnemyRunsAtThePlayerUntilWithinReach)
{
    struct Case
    {
        float distance; // horizontal, from the player at the origin
        bool movesFirst;
    };
    // The two distances lie on either side of the reach of 5. With the height of 2 counted in, the
    // first case would be about 5.29 away and would wrongly run, so it also tests that the reach
    // is horizontal.
    for (const Case& c : {Case{4.9f, false}, Case{12.0f, true}})
    {
        const glm::vec3 start(0.0f, 2.0f, c.distance); // the height difference does not count
        auto melee = MakeEnemy<DefaultEnemy>(start);
        melee.handler->ShouldAttackPlayer = true;
        runner.Run(1);
        melee.enemy->OnPlayerMoveComplete();
        // A single frame is enough to tell the cases apart: an enemy out of reach must already
        // have moved, one within reach must not.
        runner.Run(1);
        const bool moved = melee.object->GetTransform().Position() != start;
        EXPECT_EQ(moved, c.movesFirst) << c.distance;
        // A handler that never began attacking would pass this wait at once. The trigger count
        // below rules that out.
        ASSERT_TRUE(runner.RunUntil([&] { return !melee.handler->IsAttackingPlayer(); }, 300)) << c.distance;
        EXPECT_EQ(melee.animator->TriggerCount("Attack"), 1) << c.distance;
        EXPECT_LT(HorizontalDistance(melee.object->GetTransform().Position(), PlayerPosition()), 5.0f);
        EXPECT_FLOAT_EQ(melee.animator->GetFloat("Forward"), 0.9f);
        // The next pass uses the same world, so this enemy must go first.
        world.DestroyImmediate(melee.object);
    }
}

// Covers the whole chain: the handler fires the trigger, the clip raises its event, and the
// listener on the same object turns that into the player's death. At distance 3 the enemy is
// within reach, so no run comes first.
TEST_F(EnemyTest, TheAttackAnimationKillsThePlayerAndEndsTheLevel)
{
    auto melee = MakeEnemy<DefaultEnemy>(glm::vec3(0.0f, 0.0f, 3.0f));
    AddClipWithEvent(*melee.animator, "Attack", EnemyAnimListener::KILL_PLAYER_EVENT);
    melee.object->AddComponent<EnemyAnimListener>();
    melee.handler->ShouldAttackPlayer = true;
    runner.Run(1);
    melee.enemy->OnPlayerMoveComplete();
    runner.Run(30);
    EXPECT_FALSE(animator->Enabled()); // the player's ragdoll
    EXPECT_EQ(State(), "PlayerDead");  // a strike that only felled the body would leave the level hanging
    EXPECT_EQ(deadEvents.count, 1);
}

TEST_F(EnemyTest, AGunShootsAheadOrAtThePlayer)
{
    struct Case
    {
        GunEnemy::ShootDirection mode;
        bool aimFollowsPlayer;
    };
    for (const Case& c :
         {Case{GunEnemy::ShootDirection::Forward, false}, Case{GunEnemy::ShootDirection::Player, true}})
    {
        const int mode = static_cast<int>(c.mode);
        auto gun = MakeEnemy<GunEnemy>(glm::vec3(10.0f, 0.0f, 20.0f));
        // Facing +x, the gun carries its nozzle from local (0, 1.5, 1) to (11, 1.5, 20) in the
        // world. The forward target expected further down, (110, 1.5, 20), lies on that same line,
        // 99 units on.
        gun.object->GetTransform().SetRotation(SlashMath::LookRotation(glm::vec3(1.0f, 0.0f, 0.0f)));
        engine::SceneObject* nozzle = world.CreateObject("Nozzle", gun.object);
        nozzle->GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.5f, 1.0f));
        engine::SceneObject* aim = world.CreateObject("AimPoint");
        const glm::vec3 aimStart(8.0f, 3.0f, 18.0f);
        aim->GetTransform().SetPosition(aimStart);
        auto* rig = gun.object->AddComponent<engine::AimRig>();
        gun.handler->m_Nozzle = nozzle->Handle();
        gun.handler->m_Rig = engine::WeakOf(rig);
        gun.handler->m_RigTargetTransform = aim->Handle();
        // The gun calls this to get a bullet under a parent it chooses. The parent check below
        // requires the bullet to be detached again by the time it flies.
        gun.handler->m_BulletTemplate = [this](engine::SceneObject* parent)
        {
            engine::SceneObject* bullet = world.CreateObject("Bullet", parent);
            bullet->GetTransform().SetLocalPosition(glm::vec3(3.0f)); // the gun puts it on the muzzle
            bullet->AddComponent<Bullet>();
            return bullet;
        };
        gun.handler->SetThisShootDirection(c.mode);
        AddClipWithEvent(*gun.animator, "Shoot", EnemyAnimListener::ANIM_ACT_EVENT);
        gun.object->AddComponent<EnemyAnimListener>();
        runner.Run(1);

        InteractionArea* area = AddArea(30.0f, {gun.enemy});
        area->Activate();
        EXPECT_FLOAT_EQ(rig->weight, 1.0f) << mode;
        EXPECT_FALSE(area->IsInteractionAreaReady()) << mode; // only after the first shot
        // Read before any further frame runs, so it is the chest position the aim point must have
        // taken on activation.
        const glm::vec3 chestAtActivation = chest->GetTransform().Position();
        EXPECT_EQ(aim->GetTransform().Position(), c.aimFollowsPlayer ? chestAtActivation : aimStart) << mode;

        Bullet* bullet = nullptr;
        // Waits for a bullet that is already moving, not merely created, because its target and
        // speed are checked right after.
        ASSERT_TRUE(runner.RunUntil(
            [&]
            {
                std::vector<Bullet*> bullets = world.FindObjectsOfType<Bullet>();
                bullet = bullets.empty() ? nullptr : bullets.front();
                return bullet && bullet->m_ShouldMove;
            },
            60))
            << mode;
        EXPECT_EQ(bullet->GetSceneObject().Parent(), nullptr) << mode;
        EXPECT_FLOAT_EQ(bullet->m_MoveSpeed, gun.handler->m_BulletMoveSpeed) << mode;
        // In Player mode the target is compared with where the aim point stands now, not with the
        // chest position at activation, as the player may have moved since.
        const glm::vec3 expected = c.mode == GunEnemy::ShootDirection::Forward
                                       ? glm::vec3(110.0f, 1.5f, 20.0f)
                                       : aim->GetTransform().Position();
        EXPECT_NEAR(glm::distance(bullet->m_TargetPos, expected), 0.0f, 1e-3f) << mode;

        // Gives the 0.3 s shoot clip time to play out before the area is asked again.
        runner.RunSeconds(0.3);
        EXPECT_TRUE(area->IsInteractionAreaReady()) << mode;
        if (!c.aimFollowsPlayer)
        {
            EXPECT_EQ(aim->GetTransform().Position(), aimStart);
        }
        // Fired bullets have no parent, so destroying the gun would leave them behind, and the
        // next pass would pick up an old one as bullets.front().
        for (Bullet* b : world.FindObjectsOfType<Bullet>())
            world.DestroyImmediate(&b->GetSceneObject());
        world.DestroyImmediate(gun.object);
        world.DestroyImmediate(aim);
    }
}

// Hitting each enemy twice shows that a second hit on a dead one is not counted: if it were, the
// area could be clear while the second enemy still lives, or announce itself twice.
TEST_F(EnemyTest, EachHitClearsOnceAndTheLastOneClearsTheArea)
{
    auto first = MakeEnemy<DefaultEnemy>(glm::vec3(-2.0f, 0.0f, 20.0f));
    auto second = MakeEnemy<DefaultEnemy>(glm::vec3(2.0f, 0.0f, 20.0f));
    auto* renderer = first.object->AddComponent<engine::MeshRenderer>();
    renderer->sharedMaterial = engine::MakeMaterial("Skin");
    first.enemy->Renderer = engine::WeakOf(renderer);
    first.enemy->DeadMaterial = engine::MakeMaterial("Dead");
    runner.Run(1);
    InteractionArea* area = AddArea(30.0f, {first.enemy, second.enemy});
    int clears = 0;
    area->OnInteractionAreaClear.Add([&] { ++clears; });
    area->Activate();

    first.enemy->HandleHit(PlayerPosition());
    first.enemy->HandleHit(PlayerPosition());
    EXPECT_TRUE(first.enemy->IsDead());
    EXPECT_EQ(area->ActiveInteractionItems().size(), 1u);
    EXPECT_FALSE(area->IsInteractionAreaClear());
    EXPECT_EQ(renderer->sharedMaterial, first.enemy->DeadMaterial);

    second.enemy->HandleHit(PlayerPosition());
    second.enemy->HandleHit(PlayerPosition());
    EXPECT_TRUE(area->IsInteractionAreaClear());
    EXPECT_EQ(clears, 1);
}

// The hit comes before Activate, so the area has to find out on waking that one of its items is
// already done.
TEST_F(EnemyTest, AnEnemyCutBeforeItsAreaWokeCountsAsClearedWhenItDoes)
{
    auto gun = MakeEnemy<GunEnemy>(glm::vec3(0.0f, 0.0f, 20.0f));
    auto melee = MakeEnemy<DefaultEnemy>(glm::vec3(3.0f, 0.0f, 20.0f));
    runner.Run(1);
    InteractionArea* area = AddArea(30.0f, {gun.enemy, melee.enemy});
    gun.enemy->HandleHit(PlayerPosition()); // a dash drawn into the next area
    EXPECT_TRUE(gun.enemy->IsDead());

    area->Activate();
    // A live gun holds readiness back until its first shot, so being ready at once shows that the
    // dead one is not waited for.
    EXPECT_TRUE(area->IsInteractionAreaReady());
    EXPECT_EQ(gun.animator->TriggerCount("Shoot"), 0); // a dead gun never shoots
    EXPECT_FALSE(area->IsInteractionAreaClear());
    melee.enemy->HandleHit(PlayerPosition());
    EXPECT_TRUE(area->IsInteractionAreaClear());
}

TEST_F(EnemyTest, ABulletIsRemovedOnceItArrives)
{
    struct Case
    {
        float distance;
        bool gone;
    };
    // At speed 10, a frame of anything between 0.005 s and 0.1 s covers more than 0.05 but less
    // than 1 unit, so one frame separates the cases.
    for (const Case& c : {Case{0.05f, true}, Case{1.0f, false}})
    {
        engine::SceneObject* object = world.CreateObject("Bullet");
        object->GetTransform().SetPosition(glm::vec3(0.0f, 5.0f, 0.0f));
        object->AddComponent<Bullet>()->MoveTo(glm::vec3(c.distance, 5.0f, 0.0f), 10.0f);
        // The weak handle turns empty when the object is destroyed; the raw pointer could not be
        // tested for that.
        const engine::Weak<engine::SceneObject> handle = object->Handle();
        runner.Run(1);
        EXPECT_EQ(!handle, c.gone) << c.distance;
        if (handle)
            world.DestroyImmediate(handle.Get());
    }
}

TEST_F(EnemyTest, ARagdollHitPushesHipAndSpineAwayFromThePlayer)
{
    auto melee = MakeEnemy<DefaultEnemy>(glm::vec3(0.0f, 0.0f, 20.0f));
    auto* hit = melee.object->AddComponent<RagdollHit>();
    hit->m_ForceDirectionOffset = glm::vec3(0.0f, 1.0f, 0.0f);
    engine::Rigidbody* bodies[2] = {};
    const char* names[2] = {"Hip", "Spine"};
    for (int i = 0; i < 2; ++i)
    {
        engine::SceneObject* limb = world.CreateObject(names[i], melee.object);
        limb->GetTransform().SetLocalPosition(glm::vec3(0.0f, 1.0f + 0.5f * static_cast<float>(i), 0.0f));
        limb->AddComponent<engine::SphereCollider>()->radius = 0.2f;
        bodies[i] = limb->AddComponent<engine::Rigidbody>();
        bodies[i]->mass = 2.0f;
        // Without gravity the velocity measured after the step comes from the hit alone.
        bodies[i]->useGravity = false;
        // The limbs start kinematic, so the check after the hit proves that the hit itself
        // released them to physics.
        bodies[i]->SetKinematic(true);
        melee.enemy->m_LimbRBs.push_back(engine::WeakOf(bodies[i]));
    }
    melee.enemy->HipRB = engine::WeakOf(bodies[0]);
    melee.enemy->SpineRB = engine::WeakOf(bodies[1]);
    runner.Run(1);

    melee.enemy->HandleHit(glm::vec3(-2.0f, 0.0f, 20.0f)); // direction (2, 0, 0), not normalised
    EXPECT_FALSE(melee.animator->Enabled());
    // Stepped by hand so that the force acts for exactly one known interval: 200 x 0.02 / 2 = 2
    // along x and 100 x 0.02 / 2 = 1 upward.
    engine::PhysicsWorld::Of(world).Step(0.02f);
    for (engine::Rigidbody* body : bodies)
    {
        EXPECT_FALSE(body->IsKinematic());
        // 100 x ((2, 0, 0) + (0, 1, 0)) over one 0.02 s step on 2 kg
        EXPECT_NEAR(glm::distance(body->Velocity(), glm::vec3(2.0f, 1.0f, 0.0f)), 0.0f, 1e-3f)
            << body->GetSceneObject().Name();
    }
}

} // namespace
