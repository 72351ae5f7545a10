/*
 * Checks the particle managers, and the parser that feeds them, in a headless world. A
 * configuration pairs a particle kind with a template, a function that builds a copy in a world,
 * and with an offset added to the requested point. The manager plays the copy at once, plays it
 * after a delay in game time, or hands it back unstarted as a child. Copies later remove
 * themselves when their effect ends or a limit passes. The last tests read such configurations
 * from JSON and check the wording of the errors.
 */
#include "Modules/SDK-Module/Managers/ParticleManager.h"
#include "Modules/SDK-Module/Managers/DestroyParticleAfter.h"
#include "Modules/SDK-Module/Managers/ParticleEffectManager.h"
#include "Modules/SDK-Module/Managers/ParticleSetAsset.h"
#include "engine/core/AssetDir.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/particles/ParticleSystem.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <gtest/gtest.h>

using namespace Tarvix::Tech;

// Named, not anonymous: this file shares a unity batch with others that use the same short names.
namespace particlemanagertest
{
using Kind = Bindings::Particles;
constexpr double FRAME = 1.0 / 60.0;

// A short burst that plays once: one cycle of `duration`, particles living `lifetime`.
ParticleTemplateData Burst(const std::string& name, float duration = 0.5f, float lifetime = 0.2f)
{
    // The effect is over at duration plus lifetime, when the last particle dies: 0.5 + 0.2 = 0.7 s
    // with the defaults. The removal tests pick their check points around that sum.
    ParticleTemplateData data;
    data.name = name;
    data.settings.duration = duration;
    data.settings.looping = false;
    // A copy stays idle until something calls Play, so a playing copy shows that the code under
    // test started it.
    data.settings.playOnAwake = false;
    data.settings.emissionRate = 20.0f;
    data.settings.startLifetime = lifetime;
    // Rotation and scale differ from the identity, so a copy that lost the template's pose is
    // noticed.
    data.rotation = {0.0f, 90.0f, 0.0f};
    data.scale = {2.0f, 2.0f, 2.0f};
    return data;
}

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

class ParticleManagerTest : public ::testing::Test
{
protected:
    ParticleManager* Make(std::vector<ParticleManager::Config> configs)
    {
        manager = world.CreateObject("ParticleManager")->AddComponent<ParticleManager>();
        // The configurations have to be in place before Init, which is where duplicates are
        // reported.
        manager->particlesConfiguration = std::move(configs);
        manager->Init();
        return manager;
    }
    // The live copies named `name`.
    std::vector<engine::ParticleSystem*> Copies(const std::string& name) const
    {
        std::vector<engine::ParticleSystem*> found;
        // Searches the whole world instead of asking the manager, so copies without a parent and
        // copies under another object are both found.
        for (engine::ParticleSystem* system : world.FindObjectsOfType<engine::ParticleSystem>(true))
            if (system->GetSceneObject().Name() == name)
                found.push_back(system);
        return found;
    }

    engine::World world;
    engine::HeadlessRunner runner{world, FRAME};
    ParticleManager* manager = nullptr;
};

TEST_F(ParticleManagerTest, PlayNowStartsACopyAtTheOffsetPointWithTheTemplatesOwnPose)
{
    // The offset is added to the requested point: (3, 0, -2) plus (0, 1, 0) gives (3, 1, -2).
    Make({{Kind::Confetti, MakeParticleTemplate(Burst("Confetti")), {0.0f, 1.0f, 0.0f}}});
    manager->PlayParticle(Kind::Confetti, {3.0f, 0.0f, -2.0f});
    // A rotation and a scale passed in replace the template's own, while the offset still applies.
    // The angle here is in radians.
    manager->PlayParticle(Kind::Confetti, {0.0f, 0.0f, 0.0f}, glm::quat(glm::vec3(0.0f, 0.0f, 1.0f)),
                          glm::vec3(0.5f));
    const std::vector<engine::ParticleSystem*> copies = Copies("Confetti");
    ASSERT_EQ(copies.size(), 2u);
    for (engine::ParticleSystem* copy : copies)
    {
        EXPECT_TRUE(copy->IsPlaying());
        // A played copy has no parent, so it does not move or disappear with the manager's object.
        EXPECT_EQ(copy->GetSceneObject().Parent(), nullptr);
        EXPECT_NE(copy->GetSceneObject().GetComponent<DestroyParticleAfter>(), nullptr);
    }
    // Relies on the copies coming back in the order they were played.
    ExpectVec(copies[0]->GetTransform().Position(), {3.0f, 1.0f, -2.0f});
    const glm::quat templateRotation(glm::radians(glm::vec3(0.0f, 90.0f, 0.0f)));
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // matters.
    EXPECT_NEAR(std::abs(glm::dot(copies[0]->GetTransform().Rotation(), templateRotation)), 1.0f, 1e-4f);
    ExpectVec(copies[0]->GetTransform().LocalScale(), glm::vec3(2.0f));
    ExpectVec(copies[1]->GetTransform().Position(), {0.0f, 1.0f, 0.0f});
    EXPECT_NEAR(glm::dot(copies[1]->GetTransform().Rotation(), glm::quat(glm::vec3(0.0f, 0.0f, 1.0f))), 1.0f,
                1e-4f);
    ExpectVec(copies[1]->GetTransform().LocalScale(), glm::vec3(0.5f));
}

TEST_F(ParticleManagerTest, PlayLaterWaitsInScaledGameTime)
{
    struct Case
    {
        float timeScale, timeOffset;
        double realSeconds;
    };
    // The real wait is timeOffset / timeScale: 0.5 / 0.5 = 1.0 s and 0.1 / 0.25 = 0.4 s. Even an
    // offset of 0 plays on a later frame, not during the call.
    const Case cases[] = {{0.5f, 0.5f, 1.0}, {1.0f, 0.5f, 0.5}, {0.25f, 0.1f, 0.4}, {1.0f, 0.0f, FRAME}};
    // The 5 s duration keeps a copy alive and playing until it is checked.
    Make({{Kind::BombBlast, MakeParticleTemplate(Burst("BombBlast", 5.0f)), {}}});
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "scale " << c.timeScale << " offset " << c.timeOffset);
        // Copies left from the case before would be counted too, so they go first.
        for (engine::ParticleSystem* copy : Copies("BombBlast"))
            world.DestroyImmediate(&copy->GetSceneObject());
        engine::Time::SetTimeScale(c.timeScale);
        manager->PlayParticleAfter(Kind::BombBlast, {1.0f, 2.0f, 3.0f}, c.timeOffset);
        EXPECT_TRUE(Copies("BombBlast").empty());
        if (c.realSeconds > 3 * FRAME)
        {
            // Stops three frames short of the due time; the four frames below then go one past it,
            // which leaves room for rounding to whole frames.
            runner.RunSeconds(c.realSeconds - 3 * FRAME);
            EXPECT_TRUE(Copies("BombBlast").empty());
        }
        runner.RunSeconds(4 * FRAME);
        const std::vector<engine::ParticleSystem*> copies = Copies("BombBlast");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_TRUE(copies[0]->IsPlaying());
        ExpectVec(copies[0]->GetTransform().Position(), {1.0f, 2.0f, 3.0f});
    }
}

TEST_F(ParticleManagerTest, PendingPlaysAreIndependentAndDroppedWithTheManagersObject)
{
    Make({{Kind::BombBlast, MakeParticleTemplate(Burst("BombBlast", 5.0f)), {}}});
    manager->PlayParticleAfter(Kind::BombBlast, {}, 0.1f);
    manager->PlayParticleAfter(Kind::BombBlast, {}, 0.2f);
    manager->PlayParticleAfter(Kind::BombBlast, {}, 1.0f);
    // By now the plays due at 0.1 and 0.2 s have happened and the one at 1.0 s still waits, so a
    // later request does not replace an earlier one.
    runner.RunSeconds(0.5);
    EXPECT_EQ(Copies("BombBlast").size(), 2u);
    // Deactivating the object drops the waiting play, and activating it again does not bring it
    // back. By the end 1.5 s have passed, beyond the 1.0 s the third play asked for.
    manager->GetSceneObject().SetActive(false);
    manager->GetSceneObject().SetActive(true);
    runner.RunSeconds(1.0);
    EXPECT_EQ(Copies("BombBlast").size(), 2u);
}

TEST_F(ParticleManagerTest, SpawnMakesAChildAtTheLocalOffsetPointWithoutStartingIt)
{
    Make({{Kind::EnemyHitParticle, MakeParticleTemplate(Burst("Hit")), {0.0f, 0.5f, 0.0f}}});
    engine::SceneObject* enemy = world.CreateObject("Enemy");
    enemy->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    engine::ParticleSystem* system =
        manager->SpawnParticle(Kind::EnemyHitParticle, enemy, {1.0f, 0.0f, 0.0f});
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->GetSceneObject().Parent(), enemy);
    // The offset is added in the parent's space: (1, 0, 0) + (0, 0.5, 0). The enemy at x = 10 then
    // puts the copy at x = 11 in the world.
    ExpectVec(system->GetTransform().LocalPosition(), {1.0f, 0.5f, 0.0f});
    ExpectVec(system->GetTransform().Position(), {11.0f, 0.5f, 0.0f});
    EXPECT_FALSE(system->IsPlaying());
    system->Play(); // the caller starts it before its first frame, or it removes itself
    runner.Run(2);
    EXPECT_EQ(Copies("Hit").size(), 1u);
}

TEST_F(ParticleManagerTest, ConfigurationMistakesAreReportedAndMakeNothing)
{
    // Has to be open before Make, because the duplicate is reported during Init.
    engine::LogCapture log;
    Make({{Kind::Confetti, MakeParticleTemplate(Burst("First")), {}},
          {Kind::Confetti, MakeParticleTemplate(Burst("Second")), {}},
          {Kind::BulletParticle,
           [](engine::World& w, engine::SceneObject* parent) { return w.CreateObject("NoSystem", parent); },
           {}}});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Confetti\" twice"), 1);
    // The first entry for a kind stays in use; the repeated one is reported and ignored.
    manager->PlayParticle(Kind::Confetti, {});
    EXPECT_EQ(Copies("First").size(), 1u);
    EXPECT_TRUE(Copies("Second").empty());

    manager->PlayParticle(Kind::BombBlast, {});
    EXPECT_EQ(manager->SpawnParticle(Kind::BombBlast, nullptr, {}), nullptr);
    manager->PlayParticleAfter(Kind::BombBlast, {}, 0.1f);
    // One error for each of the three calls. The delayed one is reported during the call itself,
    // since no frame has run yet.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no particle configuration for \"BombBlast\""), 3);

    manager->PlayParticle(Kind::BulletParticle, {});
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "made no particle system"), 1);
    // The object that the template built without a particle system must not stay in the world; it
    // is gone after this frame.
    runner.Run(1);
    EXPECT_EQ(world.FindObjectByName("NoSystem"), nullptr);
}

TEST_F(ParticleManagerTest, CopiesRemoveThemselvesWhenTheEffectEndsOrTheirTimeLimitPasses)
{
    struct Case
    {
        const char* what;
        float delay;
        bool looping;
        double aliveAt;
        double goneBy; // < 0: still there at aliveAt + 5 s
    };
    // A burst that ends by itself is over at 0.7 s, so it is checked at 0.6 and 0.8 s. The 2 s
    // limit is bracketed by 1.9 and 2.1 s. A delay of 0 means no limit, and a limit of 5 s does
    // not hold back a copy whose effect is already over.
    const Case cases[] = {
        {"waits for the effect to stop", 0.0f, false, 0.6, 0.8},
        {"removes a looping effect after its limit", 2.0f, true, 1.9, 2.1},
        {"a looping effect without a limit stays", 0.0f, true, 3.0, -1.0},
        {"an effect that stops first goes before its limit", 5.0f, false, 0.6, 0.8},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ParticleTemplateData data = Burst("Effect", 0.5f, 0.2f);
        data.settings.looping = c.looping;
        data.DestroyDelay = c.delay;
        // Calls the template directly, so removal is tested without a manager.
        engine::SceneObject* copy = MakeParticleTemplate(data)(world, nullptr);
        copy->GetComponent<engine::ParticleSystem>()->Play();
        // The copy may be destroyed while frames run, which would leave the raw pointer dangling;
        // the weak handle turns false instead.
        engine::Weak<engine::SceneObject> handle = copy->Handle();
        runner.RunSeconds(c.aliveAt);
        EXPECT_TRUE(handle);
        if (c.goneBy >= 0.0)
        {
            // The clock already stands at aliveAt, so only the difference is run: 0.8 - 0.6 = 0.2
            // s.
            runner.RunSeconds(c.goneBy - c.aliveAt);
            EXPECT_FALSE(handle);
        }
        else
        {
            runner.RunSeconds(5.0);
            EXPECT_TRUE(handle);
            // A looping copy without a limit does not go by itself and would live on into later
            // cases.
            world.DestroyImmediate(copy);
        }
    }
}

TEST_F(ParticleManagerTest, ACopyRemovesItsParentWhenAskedAndOneNotPlayingGoesInItsFirstFrame)
{
    // Over after 0.2 + 0.1 = 0.3 s, well inside the second that is run.
    ParticleTemplateData data = Burst("Child", 0.2f, 0.1f);
    data.DestroyParent = true;
    engine::SceneObject* parent = world.CreateObject("Parent");
    engine::SceneObject* child = MakeParticleTemplate(data)(world, parent);
    child->GetComponent<engine::ParticleSystem>()->Play();
    // Taken before any frame runs, because the parent goes together with the child and its pointer
    // is then no longer usable.
    engine::Weak<engine::SceneObject> parentHandle = parent->Handle();
    runner.RunSeconds(1.0);
    EXPECT_FALSE(parentHandle);

    engine::SceneObject* idle = MakeParticleTemplate(Burst("Idle"))(world, nullptr); // never played
    engine::Weak<engine::SceneObject> idleHandle = idle->Handle();
    runner.Run(1);
    EXPECT_FALSE(idleHandle);
}

TEST_F(ParticleManagerTest, APlayOnceComponentMakesOneCopy)
{
    auto* once = world.CreateObject("Effects")->AddComponent<ParticleEffectManager>();
    const ParticleTemplate confetti = MakeParticleTemplate(Burst("Confetti", 5.0f));
    once->InstantiateAndPlayOnce(confetti, {1.0f, 0.0f, 0.0f}, {0.0f, 2.0f, 0.0f});
    // Uses another point and offset than the first call, so the position check below tells which
    // of the two was kept.
    once->InstantiateAndPlayOnce(confetti, {5.0f, 0.0f, 0.0f}, {});
    const std::vector<engine::ParticleSystem*> copies = Copies("Confetti");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(copies[0]->IsPlaying());
    ExpectVec(copies[0]->GetTransform().Position(), {1.0f, 2.0f, 0.0f});
    EXPECT_TRUE(once->playedOnce);

    ParticleEffectManager::Stop(&copies[0]->GetSceneObject());
    EXPECT_FALSE(copies[0]->IsEmitting());
    ParticleEffectManager::Play(nullptr); // skipped
}

TEST(ParticleSetAssetTest, ReadsTemplatesAndTheirSettings)
{
    // The first entry sets many fields and the second only its kind, so one text covers both
    // explicit values and defaults.
    const ParticleSetLoad load = ParseParticleSet("ParticleSet.json", R"({"particlesConfiguration": [
        {"particle": "Confetti", "positionOffset": [0, 1, 0],
         "particleSystem": {"rotation": [-90, 0, 0], "scale": [2, 2, 2],
                            "settings": {"duration": 1.5, "looping": false, "bursts": [{"time": 0, "count": 60}],
                                         "startColor": [1, 0.8, 0.2, 1], "endSize": 0},
                            "DestroyParticleAfter": {"DestroyParent": true, "DestroyDelay": 3}}},
        {"particle": "BombBlast"}]})");
    ASSERT_TRUE(load.Ok()) << (load.errors.empty() ? "" : load.errors.front());
    ASSERT_EQ(load.entries.size(), 2u);
    const ParticleSetEntry& confetti = load.entries[0];
    EXPECT_EQ(confetti.particle, Kind::Confetti);
    ExpectVec(confetti.positionOffset, {0.0f, 1.0f, 0.0f});
    // The JSON gives no name; the template takes it from the kind.
    EXPECT_EQ(confetti.particleSystem.name, "Confetti");
    ExpectVec(confetti.particleSystem.rotation, {-90.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(confetti.particleSystem.settings.duration, 1.5f);
    EXPECT_FALSE(confetti.particleSystem.settings.looping);
    ASSERT_EQ(confetti.particleSystem.settings.bursts.size(), 1u);
    EXPECT_EQ(confetti.particleSystem.settings.bursts[0].count, 60);
    EXPECT_FLOAT_EQ(confetti.particleSystem.settings.startColor.y, 0.8f);
    // An end size of 0 is a real value, so the test asks whether the optional is set instead of
    // looking for a nonzero number.
    ASSERT_TRUE(confetti.particleSystem.settings.endSize.has_value());
    EXPECT_TRUE(confetti.particleSystem.DestroyParent);
    EXPECT_FLOAT_EQ(confetti.particleSystem.DestroyDelay, 3.0f);
    EXPECT_EQ(load.entries[1].particleSystem.settings.duration, engine::ParticleSettings{}.duration);

    engine::World world;
    auto* manager = world.CreateObject("ParticleManager")->AddComponent<ParticleManager>();
    manager->particlesConfiguration = load.Configs();
    manager->Init();
    manager->PlayParticle(Kind::Confetti, {});
    const auto copies = world.FindObjectsOfType<engine::ParticleSystem>();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]->ParticleCount(), 60); // the burst at 0 shows at once
}

TEST(ParticleSetAssetTest, EachMistakeNamesFileFieldAndValue)
{
    struct Case
    {
        const char* json;
        const char* expected;
    };
    // Paths count list entries from 0, so a repeated kind is reported at its second place, [1]. A
    // misspelt field such as "duraton" is an error and does not quietly fall back to the default.
    // Numbers are held to a range at both ends: -5 particles fails the minimum of 0, and a burst
    // of 50000 fails the maximum of 10000.
    const Case cases[] = {
        {R"({"particlesConfiguration": [{"particle": "Sparks"}]})",
         "ParticleSet.json: field \"particlesConfiguration[0].particle\": unknown particle kind \"Sparks\""},
        {R"({"particlesConfiguration": [{"particle": "Confetti"}, {"particle": "Confetti"}]})",
         "field \"particlesConfiguration[1].particle\": \"Confetti\" is listed again"},
        {R"({"particlesConfiguration": [{"particle": "Confetti", "positionOffset": [0, 1]}]})",
         "field \"particlesConfiguration[0].positionOffset\": expected 3 numbers, got 2"},
        {R"({"particlesConfiguration": [{"particle": "Confetti", "positionOffset": [0, "up", 0]}]})",
         "field \"particlesConfiguration[0].positionOffset[1]\": expected number"},
        {R"({"particlesConfiguration": [{"particle": "Confetti", "particleSystem": {"settings": {"duraton": 1}}}]})",
         "field \"particlesConfiguration[0].particleSystem.settings.duraton\": unknown field"},
        {R"({"particlesConfiguration": [{"particle": "Confetti", "particleSystem": {"settings": {"maxParticles": -5}}}]})",
         "field \"particlesConfiguration[0].particleSystem.settings.maxParticles\": -5 is below the minimum "
         "of 0"},
        {R"({"particlesConfiguration": [{"particle": "Confetti",
             "particleSystem": {"DestroyParticleAfter": {"DestroyDelay": -1}}}]})",
         "field \"particlesConfiguration[0].particleSystem.DestroyParticleAfter.DestroyDelay\": -1 is below"},
        {R"({"particlesConfiguration": [{"particle": "Confetti", "particleSystem": {"settings": {"maxParticles": 100000000}}}]})",
         "field \"particlesConfiguration[0].particleSystem.settings.maxParticles\": 100000000 is above the "
         "maximum of 10000"},
        {R"({"particlesConfiguration": [{"particle": "Confetti",
             "particleSystem": {"settings": {"bursts": [{"time": 0, "count": 50000}]}}}]})",
         "field \"particlesConfiguration[0].particleSystem.settings.bursts[0].count\": 50000 is above the "
         "maximum of 10000"},
        {R"({"particlesConfiguration": [{"particle": "Confetti", "particleSystem": {"settings": {"startLifetime": 1e30}}}]})",
         "field \"particlesConfiguration[0].particleSystem.settings.startLifetime\": 1e+30 is above the "
         "maximum "
         "of 600"},
        {R"({"particles": []})", "field \"particlesConfiguration\": missing"},
    };
    for (const Case& c : cases)
    {
        const ParticleSetLoad load = ParseParticleSet("ParticleSet.json", c.json);
        EXPECT_FALSE(load.Ok()) << c.json;
        ASSERT_FALSE(load.errors.empty()) << c.json;
        // Only the first error is compared, and as a substring, so an expected text may leave out
        // the file name or the end of the message.
        EXPECT_NE(load.errors.front().find(c.expected), std::string::npos)
            << c.json << "\n  got: " << load.errors.front();
    }
}

TEST(ParticleSetAssetTest, TheShippedExampleLoads)
{
    const ParticleSetLoad load = LoadParticleSet(engine::AssetDirectory() / "particles/ParticleSet.json");
    EXPECT_TRUE(load.Ok()) << (load.errors.empty() ? "" : load.errors.front());
    // A kind listed twice is an error, so a load without errors that has as many entries as there
    // are kinds covers each kind once. Adding a kind therefore also needs a new entry in the
    // shipped file.
    EXPECT_EQ(load.entries.size(), BindingCount<Kind>());
}
} // namespace particlemanagertest
