// What the player hears, and when: levels played headless by the bot through the real screens,
// with an audio recorder in place of the sound device.
#include "support/PlaySupport.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Headless.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
struct HeardLevel
{
    game::LevelResult result;
    std::vector<engine::PlayedSound> sounds;
};

// Plays one level from a save at `level`; `soundOn` is the stored sound switch.
HeardLevel PlayAndListen(game::BotGoal goal, int level, bool soundOn)
{
    tests::TempDir dir;
    std::ofstream(dir.Path() / "gameData.json")
        << nlohmann::json{{e2e::LEVEL_RECORD_KEY, {{"CurrentLevelNumber", level}}},
                          {"GAME_SETTING_PAYLOAD_KEY", {{"PlayHaptic", true}, {"PlaySound", soundOn}}}};
    engine::Audio::SetMuted(false);
    engine::AudioRecorder recorder;
    game::SimOptions options;
    options.bot = goal;
    game::GameSession session(dir.Path());
    engine::HeadlessRunner runner(session.World(), options.frameStep);
    session.Start(0);
    game::LevelPlay play(session, runner, options);
    const engine::Result<game::LevelResult> result = play.PlayNext();
    EXPECT_TRUE(result) << result.Error();
    runner.Run(10); // the end screen's jingle comes with it
    HeardLevel heard{result.ValueOr(game::LevelResult{}), recorder.Sounds()};
    session.Close();
    engine::Audio::SetMuted(false);
    return heard;
}

std::vector<std::string> Clips(const std::vector<engine::PlayedSound>& sounds, bool audibleOnly)
{
    std::vector<std::string> clips;
    for (const engine::PlayedSound& s : sounds)
        if (!audibleOnly || s.effectiveVolume > 0.0f)
            clips.push_back(s.clip);
    return clips;
}

// The clips with each run of one clip folded into one ("enemy_cut" x3 -> "enemy_cut").
std::vector<std::string> Folded(std::vector<std::string> clips)
{
    clips.erase(std::unique(clips.begin(), clips.end()), clips.end());
    return clips;
}
} // namespace

TEST(SoundCuesTest, AWonLevelIsHeardStrokeByStrokeAndEndsWithTheCoinsAndTheWin)
{
    const HeardLevel heard = PlayAndListen(game::BotGoal::Win, 1, true);
    ASSERT_TRUE(heard.result.won);
    const std::vector<std::string> clips = Clips(heard.sounds, true);
    ASSERT_FALSE(clips.empty());

    // The music starts with the scene and loops; the start button's tap comes next.
    EXPECT_EQ(heard.sounds.front().clip, "music");
    EXPECT_TRUE(heard.sounds.front().loop);
    EXPECT_EQ(clips[1], "tap");
    // Then each stroke: its start, the dash, the enemies it cuts; then the win, and the payout once
    // the reward is taken on the success screen.
    const std::vector<std::string> folded = Folded(clips);
    std::vector<std::string> strokes(folded.begin() + 2, folded.end() - 3);
    ASSERT_FALSE(strokes.empty());
    for (std::size_t i = 0; i + 2 < strokes.size(); i += 3)
    {
        SCOPED_TRACE(testing::Message() << "stroke " << i / 3);
        EXPECT_EQ(strokes[i], "stroke_start");
        EXPECT_EQ(strokes[i + 1], "dash");
        EXPECT_EQ(strokes[i + 2], "enemy_cut");
    }
    EXPECT_EQ(strokes.size() % 3, 0u) << testing::PrintToString(folded);
    EXPECT_EQ(std::vector<std::string>(folded.end() - 3, folded.end()),
              (std::vector<std::string>{"win", "tap", "coin"}));
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "enemy_cut"), heard.result.killed);
}

TEST(SoundCuesTest, ALostGunLevelIsHeardFromTheShotToTheFail)
{
    const int gunLevel = e2e::FirstGunLevel();
    ASSERT_GT(gunLevel, 0);
    const HeardLevel heard = PlayAndListen(game::BotGoal::Lose, gunLevel, true);
    ASSERT_FALSE(heard.result.won);
    const std::vector<std::string> clips = Clips(heard.sounds, true);
    const auto shot = std::find(clips.begin(), clips.end(), "gun_shot");
    EXPECT_NE(shot, clips.end()) << testing::PrintToString(clips);
    EXPECT_EQ(clips.back(), "fail");
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "win"), 0);
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "coin"), 0);
}

TEST(SoundCuesTest, WithSoundOffAWonLevelIsSilentAndOnlyTheMusicRunsMuted)
{
    const HeardLevel heard = PlayAndListen(game::BotGoal::Win, 1, false);
    ASSERT_TRUE(heard.result.won);
    EXPECT_EQ(Clips(heard.sounds, true), std::vector<std::string>{});
    EXPECT_EQ(Clips(heard.sounds, false), std::vector<std::string>{"music"});
}
