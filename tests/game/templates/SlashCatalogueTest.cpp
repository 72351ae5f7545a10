// Every key of the slash-action catalogue builds an object the game's code can use: on the layer
// the player's trigger tests, with the components that layer means, and something to see.
#include "game/templates/SlashCatalogue.h"
#include "Modules/ForwardStack-Module/BarrelObstacle.h"
#include "Modules/ForwardStack-Module/DefaultObstacle.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "flow/HCLevelObject.h"
#include "game/levels/CatalogueFacts.h"
#include "game/templates/CatalogueKeys.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/Layers.h"
#include "slash/Bullet.h"
#include "slash/DefaultEnemy.h"
#include "slash/Enemy.h"
#include "slash/EnemyAnimListener.h"
#include "slash/GunEnemy.h"
#include "slash/RagdollHit.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using namespace Tarvix::Tech;

// Builds objects from the slash catalogue and checks what comes out. One table states for each key
// the layer, the trigger flag and a predicate over the built object. It drives both the
// parameterised test, which builds a key under a parent in a fresh world, and the test that asks
// the gathered facts about the same keys. The other tests use worlds of their own to check that
// gathering facts has no side effect, what the gun's bullet is made of, and when the two enemies'
// animation events arrive.
struct Entry
{
    const char* key;
    int layer;
    bool trigger; // the root's collider
    // Asked last about the finished root object. Keys whose layer calls for no particular
    // component answer true, so for them the layer, collider and mesh checks are the whole test.
    std::function<bool(const engine::SceneObject&)> carries;
};

// Tests the parts both enemy kinds share plus the one handler that `gun` selects. It does not look
// for the other handler, so an object carrying both would pass for either kind.
bool IsEnemyOfKind(const engine::SceneObject& o, bool gun)
{
    const Enemy* enemy = o.GetComponent<Enemy>();
    const bool handler =
        gun ? o.GetComponent<GunEnemy>() != nullptr : o.GetComponent<DefaultEnemy>() != nullptr;
    // The null test of `enemy` has to come first, since the later terms read its fields. The dead
    // material must be set and differ from the one the renderer shares, or putting it on would
    // change nothing to see.
    return enemy && handler && o.GetComponent<RagdollHit>() && o.GetComponent<EnemyAnimListener>() &&
           enemy->HipRB.Get() && enemy->SpineRB.Get() && enemy->m_LimbRBs.size() == 3 &&
           enemy->Renderer.Get() && enemy->DeadMaterial &&
           enemy->DeadMaterial != enemy->Renderer.Get()->sharedMaterial;
}

// A key gets its checks from a row in this table; nothing here compares the rows with the
// catalogue's own list, so a new key needs a new row.
const std::vector<Entry> ENTRIES = {
    {game::CatalogueKeys::ENEMY_DEFAULT, game::Layers::ENEMY, true,
     [](const engine::SceneObject& o) { return IsEnemyOfKind(o, false); }},
    {game::CatalogueKeys::ENEMY_1, game::Layers::ENEMY, true,
     [](const engine::SceneObject& o) { return IsEnemyOfKind(o, false); }},
    {game::CatalogueKeys::ENEMY_GUN, game::Layers::ENEMY, true,
     [](const engine::SceneObject& o)
     {
         const GunEnemy* gun = o.GetComponent<GunEnemy>();
         // IsEnemyOfKind must stay in front: its result proves that the GunEnemy exists before
         // `gun` is dereferenced.
         return IsEnemyOfKind(o, true) && gun->m_Nozzle.Get() && gun->m_BulletTemplate && gun->m_Rig.Get() &&
                gun->m_RigTargetTransform.Get();
     }},
    {game::CatalogueKeys::OBSTACLE_BARREL, game::Layers::OBSTACLE, true,
     [](const engine::SceneObject& o) { return o.GetComponent<BarrelObstacle>() != nullptr; }},
    {game::CatalogueKeys::OBSTACLE_SPIKES, game::Layers::OBSTACLE, true,
     [](const engine::SceneObject& o) { return o.GetComponent<DefaultObstacle>() != nullptr; }},
    {game::CatalogueKeys::OBSTACLE_SAW, game::Layers::OBSTACLE, true,
     [](const engine::SceneObject& o) { return o.GetComponent<DefaultObstacle>() != nullptr; }},
    {game::CatalogueKeys::PROP_CRATE, game::Layers::DEFAULT, false,
     [](const engine::SceneObject&) { return true; }},
    {game::CatalogueKeys::PROP_PILLAR, game::Layers::DEFAULT, false,
     [](const engine::SceneObject&) { return true; }},
    {game::CatalogueKeys::FINISH_LINE, game::Layers::FINISH_LINE, true,
     [](const engine::SceneObject&) { return true; }},
};

class SlashCatalogueTest : public testing::TestWithParam<Entry>
{
};

TEST_P(SlashCatalogueTest, TheKeyBuildsAVisibleObjectOnItsLayerWithItsComponents)
{
    const Entry& entry = GetParam();
    engine::World world;
    auto catalogue = game::MakeSlashCatalogue();
    const Tarvix::Tech::ObjectTemplate* found = catalogue->FindTemplateFor(entry.key);
    ASSERT_NE(found, nullptr);
    engine::SceneObject* parent = world.CreateObject("Parent");
    // The template is a callable that takes the parent, so the new object must come back already
    // attached to it and not to the scene's root.
    engine::SceneObject* object = (*found)(parent);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Parent(), parent);
    EXPECT_EQ(object->Layer(), entry.layer);
    // The collider has to sit on the object itself, whereas the mesh is searched for through its
    // children as well.
    const engine::Collider* collider = object->GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->isTrigger, entry.trigger);
    EXPECT_TRUE(entry.carries(*object));
    EXPECT_FALSE(object->GetComponentsInChildren<engine::MeshRenderer>().empty());
}

// The key becomes the suffix of the test's name. GoogleTest takes only letters, digits and
// underscores there and wants each name once, so a key may have just one row.
INSTANTIATE_TEST_SUITE_P(Keys, SlashCatalogueTest, testing::ValuesIn(ENTRIES),
                         [](const testing::TestParamInfo<Entry>& info)
                         { return std::string(info.param.key); });

TEST(SlashCatalogueFactsTest, EveryEnemyKeyHasTheHandlerItsKeyNeeds)
{
    const game::CatalogueFacts facts = game::CatalogueFacts::Of(*game::MakeSlashCatalogue());
    for (const Entry& entry : ENTRIES)
    {
        EXPECT_TRUE(facts.Has(entry.key)) << entry.key;
        // The loop covers obstacles, props and the finish line too, so HandlerProblem must also
        // accept keys that need no enemy handler.
        EXPECT_EQ(facts.HandlerProblem(entry.key), "") << entry.key;
    }
}

TEST(SlashCatalogueFactsTest, CheckingTheCatalogueLeavesTheRunningWorldCurrentAndUntouched)
{
    engine::World running;
    const std::size_t before = running.ActiveScene()->ObjectCount();
    // The facts are thrown away because only side effects matter here: `running` must still be the
    // current world afterwards, with as many objects in its active scene as before.
    game::CatalogueFacts::Of(*game::MakeSlashCatalogue());
    EXPECT_EQ(engine::World::Current(), &running);
    EXPECT_EQ(running.ActiveScene()->ObjectCount(), before);
}

TEST(SlashBulletTest, TheGunsBulletIsASmallTriggerOnTheBulletLayer)
{
    engine::World world;
    engine::SceneObject* bullet = game::BuildBullet(world.CreateObject("Muzzle"));
    EXPECT_EQ(bullet->Layer(), game::Layers::BULLET);
    ASSERT_NE(bullet->GetComponent<Bullet>(), nullptr);
    // Asked for as a sphere, so a collider of another shape would fail here.
    const auto* sphere = bullet->GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    EXPECT_TRUE(sphere->isTrigger);
}

TEST(SlashEnemyAnimationTest, TheMeleeStrikeAndTheGunShotRaiseTheirEventsOnTime)
{
    engine::World world;
    engine::SceneObject* melee = game::BuildMeleeEnemy(world.CreateObject("Level"));
    engine::SceneObject* gun = game::BuildGunEnemy(world.CreateObject("Level"));
    std::vector<std::string> heard;
    // One recorder serves both animators, so `heard` keeps the order in which the events arrive,
    // whichever enemy raises them.
    auto record = [&](const std::string& name) { heard.push_back(name); };
    melee->GetComponent<engine::Animator>()->OnAnimationEvent.Add(record);
    gun->GetComponent<engine::Animator>()->OnAnimationEvent.Add(record);
    melee->GetComponent<engine::Animator>()->SetTrigger("Attack");
    gun->GetComponent<engine::Animator>()->SetTrigger("Shoot");
    // Both enemies live in one world, so the same frames drive both. After 15 frames nothing may
    // have been raised, and after 9 more (24/60 s) both events must have been, which puts them
    // between 0.25 s and 0.4 s.
    for (int i = 0; i < 15; ++i) // 0.25 s
        world.Frame(1.0 / 60.0);
    EXPECT_TRUE(heard.empty());
    for (int i = 0; i < 9; ++i) // 0.4 s
        world.Frame(1.0 / 60.0);
    // Comparing the whole list also catches an event that is raised twice.
    EXPECT_EQ(heard, (std::vector<std::string>{"KillPlayer", "OnAnimAct"}));
}

} // namespace
