/*
 * Runs the hit handlers of obstacles by direct call and checks what they leave behind: a haptic
 * preset on a recording device, a particle blast and the obstacle's own removal. The fixture first
 * sets up the settings, haptic and particle managers that the handlers work through, then each
 * test places one obstacle, calls its handler and looks at the recorder and the world.
 */
#include "Modules/ForwardStack-Module/BarrelObstacle.h"
#include "Modules/ForwardStack-Module/DefaultObstacle.h"
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/ParticleManager.h"
#include "Modules/SDK-Module/Managers/SettingsManager.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/haptics/HapticsRecorder.h"
#include "engine/particles/ParticleSystem.h"
#include "support/ManagerHost.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
// No player or collider is needed here, as the tests call HandleHitWithPlayer themselves.
class ObstacleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tests::ManagerHost builder(world, dir.Path());
        builder.Add<SettingsManager>("SettingsManager");
        builder.Add<HapticManager>("HapticManager");
        ParticleTemplateData blast;
        blast.name = "Blast";
        // The template must not play by itself, so that a blast comes only from a hit.
        blast.settings.playOnAwake = false;
        builder.Add<ParticleManager>("ParticleManager")->particlesConfiguration = {
            {Bindings::Particles::BombBlast, MakeParticleTemplate(blast), {}}};
        builder.Finish();
    }

    template <class T>
    T* Place(const glm::vec3& position)
    {
        engine::SceneObject* object = world.CreateObject("Obstacle");
        object->GetTransform().SetPosition(position);
        return object->AddComponent<T>();
    }

    // Finds blasts by object name, which has to match the name given to the template in SetUp.
    std::vector<engine::ParticleSystem*> Blasts() const
    {
        std::vector<engine::ParticleSystem*> found;
        for (engine::ParticleSystem* p : world.FindObjectsOfType<engine::ParticleSystem>(true))
            if (p->GetSceneObject().Name() == "Blast")
                found.push_back(p);
        return found;
    }

    tests::TempDir dir;
    engine::World world;
    engine::HeadlessRunner runner{world};
    engine::HapticsRecorder device;
    // Declared after the device it refers to, so it is destroyed first.
    engine::ScopedHaptics scoped{device};
};
} // namespace

TEST_F(ObstacleTest, AnyObstaclePlaysAHeavyImpactAndStays)
{
    auto* obstacle = Place<DefaultObstacle>({0, 0, 0});
    obstacle->HandleHitWithPlayer(); // before its first frame: the host is looked up on demand
    runner.Run(1);
    EXPECT_EQ(device.Presets(), (std::vector<engine::HapticPreset>{engine::HapticPreset::HeavyImpact}));
    EXPECT_FALSE(obstacle->IsDestroyed());
    EXPECT_TRUE(Blasts().empty());
}

TEST_F(ObstacleTest, ABarrelBlastsWhereItStandsAndRemovesItself)
{
    auto* barrel = Place<BarrelObstacle>({3, 0, 7});
    // The barrel removes itself, so its object is watched through a weak handle and the plain
    // pointer is not used after the hit.
    engine::Weak<engine::SceneObject> object = barrel->GetSceneObject().Handle();
    runner.Run(1);
    barrel->HandleHitWithPlayer();
    runner.Run(1);

    EXPECT_EQ(device.Presets(), (std::vector<engine::HapticPreset>{engine::HapticPreset::HeavyImpact}));
    EXPECT_FALSE(object);
    const std::vector<engine::ParticleSystem*> blasts = Blasts();
    // Must stop the test on failure, because the next line reads the first element.
    ASSERT_EQ(blasts.size(), 1u);
    const glm::vec3 at = blasts[0]->GetTransform().Position();
    EXPECT_NEAR(at.x, 3.0f, 1e-4f);
    EXPECT_NEAR(at.z, 7.0f, 1e-4f);
}
