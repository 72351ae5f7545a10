// The settings panel of the shipped game, pressed as a player presses it: the SETTINGS button of
// the start screen opens it, then a scripted finger taps the SOUND and VIBRATION switches.
#include "support/PlaySupport.h"

#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/SettingsManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/haptics/HapticsRecorder.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/sim/SimOptions.h"
#include "game/ui/ButtonNames.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
class SettingsPanelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Audio::SetMuted(false);
        session.Start(0);
        ASSERT_TRUE(runner.RunUntil(
            [&] { return engine::FindButton(session.World(), game::ButtonNames::TAP_TO_START); }, 600));
    }
    void TearDown() override { engine::Audio::SetMuted(false); }

    // Taps the shown button `name` with a scripted finger and lets the press land.
    void Press(const std::string& name)
    {
        const std::optional<glm::vec2> at = engine::FindButtonCenter(session.World(), name);
        ASSERT_TRUE(at) << name << " is not shown";
        fingers.Tap(engine::ScriptTime::Next(), *at);
        runner.Run(4);
    }
    // "on", "off", or "broken" when both pictures or neither show.
    std::string Picture(const std::string& switchName)
    {
        engine::SceneObject* object = session.World().FindObjectByName(switchName);
        if (!object)
            return "missing";
        engine::Transform& t = object->GetTransform();
        const bool on = t.GetChild(0)->Owner().ActiveSelf(), off = t.GetChild(1)->Owner().ActiveSelf();
        return on && !off ? "on" : (off && !on ? "off" : "broken");
    }
    SettingsManager& Settings() { return *TarvixSDK::Instance()->GetManager<SettingsManager>(); }

    tests::TempDir dir;
    engine::AudioRecorder recorder;
    engine::HapticsRecorder device;
    engine::ScopedHaptics haptics{device};
    game::GameSession session{dir.Path()};
    engine::HeadlessRunner runner{session.World(), game::SimOptions{}.frameStep};
    engine::ScriptedFingers fingers{session.World()};
};
} // namespace

TEST_F(SettingsPanelFixture, TheSoundSwitchMutesTheGameAndIsStored)
{
    Press("Settings");
    ASSERT_EQ(Picture("SoundSwitch"), "on");
    ASSERT_NE(engine::FindButton(session.World(), "SoundSwitch"), nullptr) << "the panel did not open";

    Press("SoundSwitch");
    EXPECT_FALSE(Settings().CanPlaySound());
    EXPECT_TRUE(Settings().CanPlayHaptik());
    EXPECT_EQ(Picture("SoundSwitch"), "off");
    EXPECT_TRUE(engine::Audio::Muted()) << "the music would go on playing";

    // Muted, the other switch's presses are not heard.
    recorder.Clear();
    Press("VibrationSwitch");
    Press("VibrationSwitch");
    EXPECT_EQ(recorder.AudibleClips(), std::vector<std::string>{});

    // Sound back on: the press that turns it on is heard.
    Press("SoundSwitch");
    EXPECT_TRUE(Settings().CanPlaySound());
    EXPECT_FALSE(engine::Audio::Muted());
    EXPECT_EQ(recorder.AudibleClips(), std::vector<std::string>{"tap"});

    // Off again, then a level started and played on: nothing at all is heard.
    Press("SoundSwitch");
    recorder.Clear();
    Press(game::ButtonNames::TAP_TO_START);
    runner.Run(180);
    EXPECT_EQ(recorder.AudibleClips(), std::vector<std::string>{});

    session.Close();
    const nlohmann::json stored = e2e::ReadSave(dir.Path())[SettingsManager::GAME_SETTING_PAYLOAD_KEY];
    EXPECT_EQ(stored, nlohmann::json({{"PlayHaptic", true}, {"PlaySound", false}}));
}

TEST_F(SettingsPanelFixture, TheVibrationSwitchStopsHapticsAndIsStored)
{
    Press("Settings");
    ASSERT_EQ(Picture("VibrationSwitch"), "on");
    Press("VibrationSwitch");
    EXPECT_FALSE(Settings().CanPlayHaptik());
    EXPECT_TRUE(Settings().CanPlaySound());
    EXPECT_EQ(Picture("VibrationSwitch"), "off");

    device.Clear();
    TarvixSDK::Instance()->GetManager<HapticManager>()->PlayHaptic(HapticType::HeavyImpact);
    EXPECT_TRUE(device.Calls().empty());

    // A tap on the game world closes the panel, and the switch stays as pressed after a restart.
    fingers.Tap(engine::ScriptTime::Next(), {270, 560});
    runner.Run(4);
    EXPECT_EQ(engine::FindButton(session.World(), "VibrationSwitch"), nullptr);
    session.Close();
    const nlohmann::json stored = e2e::ReadSave(dir.Path())[SettingsManager::GAME_SETTING_PAYLOAD_KEY];
    EXPECT_EQ(stored, nlohmann::json({{"PlayHaptic", false}, {"PlaySound", true}}));
}
