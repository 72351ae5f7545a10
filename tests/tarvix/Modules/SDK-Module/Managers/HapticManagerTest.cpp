/*
 * Checks which haptic requests reach the device, using a recorder in place of real vibration. The
 * fixture brings up a settings manager and a haptic manager on a temporary folder, and the tests
 * compare the recorded calls with the requests made. Presets follow the vibration switch as it
 * stands when they are requested, while transient pulses follow the value read at start. Start
 * therefore has to run before a test plays anything.
 */
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/SettingsManager.h"
#include "engine/core/Headless.h"
#include "engine/haptics/HapticsRecorder.h"
#include "support/ManagerHost.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;
using engine::HapticPreset;

namespace
{
class HapticManagerTest : public ::testing::Test
{
protected:
    // The host's managers; `vibrationOn` is the stored switch the run starts with.
    void Start(bool vibrationOn)
    {
        {
            tests::ManagerHost builder(world, dir.Path());
            settings = builder.Add<SettingsManager>("SettingsManager");
            haptics = builder.Add<HapticManager>("HapticManager");
            builder.Finish();
        }
        // Only false is written; for true the switch keeps the value the settings manager came up
        // with. The write has to come before the first frame, which fixes the value used for
        // transient pulses.
        if (!vibrationOn)
            settings->SetCanPlayHaptik(false);
        runner.Run(1); // HapticManager starts: it reads the switch for transient pulses
    }

    tests::TempDir dir;
    engine::World world;
    engine::HeadlessRunner runner{world};
    engine::HapticsRecorder device;
    // Declared after the recorder it refers to, so it is destroyed first.
    engine::ScopedHaptics scoped{device};
    SettingsManager* settings = nullptr;
    HapticManager* haptics = nullptr;
};
} // namespace

TEST_F(HapticManagerTest, PresetsPlayOneToOneOnlyWhenAllowedAndSupported)
{
    struct Case
    {
        bool vibrationOn, supported, plays;
    };
    const Case cases[] = {
        {true, true, true}, {false, true, false}, {true, false, false}, {false, false, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "vibration " << c.vibrationOn << " supported " << c.supported);
        settings = nullptr;
        // Each case needs a fresh start, so the host of the pass before is destroyed; the first
        // pass finds none. Start then replaces both manager pointers.
        if (TarvixSDK::HasInstance())
            world.DestroyImmediate(&TarvixSDK::Instance()->GetSceneObject());
        device.Clear();
        device.SetSupported(c.supported);
        Start(c.vibrationOn);
        haptics->PlayHaptic(HapticType::LightImpact);
        haptics->PlayHaptic(HapticType::MediumImpact);
        haptics->PlayHaptic(HapticType::HeavyImpact);
        haptics->PlayTansientHaptic(0.5f, 0.25f);
        if (c.plays)
            EXPECT_EQ(device.Calls(), (std::vector<engine::HapticCall>{
                                          engine::HapticsRecorder::Preset(HapticPreset::LightImpact),
                                          engine::HapticsRecorder::Preset(HapticPreset::MediumImpact),
                                          engine::HapticsRecorder::Preset(HapticPreset::HeavyImpact),
                                          engine::HapticsRecorder::Transient(0.5f, 0.25f)}));
        else
            EXPECT_TRUE(device.Calls().empty());
    }
}

TEST_F(HapticManagerTest, TurningVibrationOffStopsPresetsAtOnceButTransientsOnlyAfterTheNextStart)
{
    Start(true);
    settings->SetCanPlayHaptik(false);
    haptics->PlayHaptic(HapticType::HeavyImpact);
    haptics->PlayTansientHaptic(1.0f, 1.0f);
    // The preset is missing because the switch was already off, while the pulse still plays on the
    // value read at start.
    EXPECT_EQ(device.Calls(),
              (std::vector<engine::HapticCall>{engine::HapticsRecorder::Transient(1.0f, 1.0f)}));

    device.Clear();
    settings->SetCanPlayHaptik(true);
    haptics->PlayHaptic(HapticType::LightImpact);
    EXPECT_EQ(device.Presets(), std::vector<HapticPreset>{HapticPreset::LightImpact});
}

TEST_F(HapticManagerTest, SoundOffLeavesVibrationAlone)
{
    Start(true);
    settings->SetCanPlaySound(false);
    haptics->PlayHaptic(HapticType::MediumImpact);
    EXPECT_EQ(device.Presets(), std::vector<HapticPreset>{HapticPreset::MediumImpact});
}
