/*
 * Checks which haptics object receives calls and what the recorder keeps of them. Callers go
 * through Haptics::Current(), which ScopedHaptics redirects to a recorder for the length of a
 * scope. The recorder stores presets and transients as comparable values, so tests match whole
 * call lists.
 */
#include "engine/haptics/DesktopHaptics.h"
#include "engine/haptics/HapticsRecorder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using namespace engine;

TEST(HapticsTest, TheDefaultInstanceIsTheDesktopOneWithoutSupport)
{
    EXPECT_FALSE(Haptics::Current().IsSupported());
    EXPECT_NE(dynamic_cast<DesktopHaptics*>(&Haptics::Current()), nullptr);
}

TEST(HapticsTest, TheRecorderSeesEveryCallInOrderWhileItIsCurrent)
{
    // Declared outside the inner scope, so its calls can still be read after the redirection has
    // ended.
    HapticsRecorder recorder;
    {
        ScopedHaptics scoped(recorder);
        EXPECT_TRUE(Haptics::Current().IsSupported());
        Haptics::Current().PlayPreset(HapticPreset::LightImpact);
        Haptics::Current().PlayTransient(0.5f, 0.25f);
        Haptics::Current().PlayPreset(HapticPreset::HeavyImpact);
    }
    EXPECT_EQ(recorder.Calls(),
              (std::vector<HapticCall>{HapticsRecorder::Preset(HapticPreset::LightImpact),
                                       HapticsRecorder::Transient(0.5f, 0.25f),
                                       HapticsRecorder::Preset(HapticPreset::HeavyImpact)}));
    // Presets leaves out the transient that was played between the two.
    EXPECT_EQ(recorder.Presets(),
              (std::vector<HapticPreset>{HapticPreset::LightImpact, HapticPreset::HeavyImpact}));
    // Out of scope: calls go to the desktop instance again.
    Haptics::Current().PlayPreset(HapticPreset::MediumImpact);
    EXPECT_EQ(recorder.Calls().size(), 3u);
}

TEST(HapticsTest, TransientIntensityAndSharpnessAreClampedToTheUnitRange)
{
    struct Case
    {
        float intensity, sharpness;
        float expectedIntensity, expectedSharpness;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Values outside 0 to 1 move to the nearer end, and NaN becomes 0. NaN needs its own handling
    // because comparisons with it are false, so an ordinary clamp passes it through.
    const Case cases[] = {
        {0.3f, 0.7f, 0.3f, 0.7f},
        {-1.0f, 2.0f, 0.0f, 1.0f},
        {nan, 1.5f, 0.0f, 1.0f},
        {1.0f, -0.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        HapticsRecorder recorder;
        recorder.PlayTransient(c.intensity, c.sharpness);
        ASSERT_EQ(recorder.Calls().size(), 1u);
        EXPECT_EQ(recorder.Calls()[0], HapticsRecorder::Transient(c.expectedIntensity, c.expectedSharpness))
            << c.intensity << ", " << c.sharpness;
    }
}

TEST(HapticsTest, ARecorderCanReportNoSupport)
{
    // Support is a setting of the recorder, so code that branches on IsSupported can be tested
    // both ways.
    HapticsRecorder recorder(false);
    EXPECT_FALSE(recorder.IsSupported());
    recorder.SetSupported(true);
    EXPECT_TRUE(recorder.IsSupported());
}

} // namespace
