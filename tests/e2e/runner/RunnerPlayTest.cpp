// The runner mode played end to end, headless, through its real screens and scripted fingers: the
// start button, then a finger that holds the screen to slow the hazards, up to the end screen; and
// `tarvix sim --mode runner` for every shipped level with each bot.
#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/runner/RunnerBot.h"
#include "game/runner/RunnerController.h"
#include "game/runner/RunnerLevelList.h"
#include "game/runner/RunnerOutcome.h"
#include "game/runner/RunnerPayout.h"
#include "game/runner/RunnerScene.h"
#include "game/scenes/BuildList.h"
#include "game/scenes/FirstScene.h"
#include "game/sim/LevelWatch.h"
#include "game/sim/SimOptions.h"
#include "game/ui/ButtonNames.h"
#include "game/ui/LossCause.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

using namespace Tarvix::Tech;

namespace
{
// A missing file gives a null JSON value, while a malformed one makes parse() throw.
nlohmann::json ReadRunnerSave(const std::filesystem::path& dir)
{
    std::ifstream in(dir / "gameData.json");
    return in ? nlohmann::json::parse(in) : nlohmann::json();
}

// A save as a returning player at runner level `level` has it.
void WriteRunnerRecord(const std::filesystem::path& dir, int level)
{
    // The nested braces build an object, for level 3 {"CurrentLevelNumber": 3} under the runner's
    // payload key. The stream is a temporary, so the file is flushed and closed when the statement
    // ends, before the sim is launched to read it.
    std::ofstream(dir / "gameData.json")
        << nlohmann::json{{game::RunnerController::PAYLOAD_KEY, {{"CurrentLevelNumber", level}}}};
}

// Returns the command's result and fills `out` with its standard output. Standard error is
// dropped, so log lines there cannot get between the JSON lines the caller parses.
int RunTarvixSim(const std::string& args, std::string& out)
{
    return tests::RunCommand(tests::TarvixCommand("sim --mode runner " + args) + " 2>/dev/null", out);
}

// Load errors are not reported here. A list that comes back short shows up in the caller's check
// for at least five levels.
int ShippedRunnerLevels()
{
    std::vector<std::string> errors;
    return static_cast<int>(game::LoadRunnerLevelList(game::ShippedRunnerDir(), errors).levels.size());
}
} // namespace

// The session lives in an inner block, so it is closed and destroyed before the save file is read
// back. The checks on the screen, payout and events need the live world and therefore come before
// Close().
TEST(RunnerPlayTest, TheBotWinsTheFirstLevelThroughTheButtonsAndAHeldFinger)
{
    tests::TempDir dir;
    game::SimOptions options;
    {
        game::GameSession session(dir.Path());
        engine::World& world = session.World();
        game::SetFirstGameplayScene(game::ResolveScene(world, game::RUNNER_SCENE));
        session.Start(0);
        engine::HeadlessRunner runner(world, options.frameStep);
        engine::ScriptedFingers fingers(world);
        game::RunnerBot bot(world, fingers, game::BotGoal::Win, 1);
        game::LevelWatch watch(session);
        std::optional<game::LevelResult> result;
        // The bot acts first and the watch looks second in each round, and the loop ends at the
        // first result. The ASSERT matters because the lines below dereference `result`, which is
        // empty after a timeout.
        ASSERT_TRUE(runner.RunUntil(
            [&]
            {
                bot.Act();
                result = watch.Observe();
                return result.has_value();
            },
            60 * 60));

        EXPECT_EQ(result->level, 1);
        EXPECT_TRUE(result->won);
        EXPECT_GE(bot.Holds(), 1) << "the first level's block is passed by holding it back";
        const auto* payout = world.FindObjectOfType<game::RunnerPayout>();
        ASSERT_NE(payout, nullptr);
        EXPECT_GE(payout->Jumps(), 1);
        // The reward is checked against the jumps this run really made, so the test does not
        // depend on how many the bot takes.
        EXPECT_EQ(result->reward, game::RunnerPayout::CoinsFor(payout->Jumps()));
        EXPECT_TRUE(world.FindObjectOfType<game::RunnerOutcome>()->HasWon());
        EXPECT_EQ(TarvixSDK::Instance()->GetManager<UIManager>()->CurrentScreenType(),
                  UIManager::ScreenType::GameOverSuccessScreen);
        // The comparison covers the whole list, so an extra, missing or reordered event fails it.
        // The completion event carries 2, the number the save holds afterwards, while the result
        // still reports level 1.
        EXPECT_EQ(result->events, (std::vector<std::string>{"progression_start:RunnerLevel-1",
                                                            "progression_complete:RunnerLevel-2",
                                                            "app_event:fb_mobile_level_achieved"}));
        session.Close();
    }
    // The runner keeps its own record: the slash mode's is not moved.
    const nlohmann::json save = ReadRunnerSave(dir.Path());
    EXPECT_EQ(save[game::RunnerController::PAYLOAD_KEY]["CurrentLevelNumber"], 2);
    // The directory started empty, so the other mode's key could only be there if this run had
    // written it.
    EXPECT_FALSE(save.contains("DEFAULT_HC_CONTROLLER_PAYLOAD_KEY"));
}

TEST(RunnerPlayTest, ALostLevelSaysWhatHitTheRunner)
{
    tests::TempDir dir;
    game::GameSession session(dir.Path());
    engine::World& world = session.World();
    game::SetFirstGameplayScene(game::ResolveScene(world, game::RUNNER_SCENE));
    session.Start(0);
    engine::HeadlessRunner runner(world, game::SimOptions{}.frameStep);
    engine::ScriptedFingers fingers(world);
    game::RunnerBot bot(world, fingers, game::BotGoal::Lose, 1);
    // The wait is for the RETRY button, so the checks below run with the loss screen already up.
    ASSERT_TRUE(runner.RunUntil(
        [&]
        {
            bot.Act();
            return engine::FindButton(world, game::ButtonNames::RETRY) != nullptr;
        },
        60 * 60));
    const auto* outcome = world.FindObjectOfType<game::RunnerOutcome>();
    // The null test comes first in the condition, and the ASSERT stops the test before `outcome`
    // is used again.
    ASSERT_TRUE(outcome && outcome->IsDead());
    EXPECT_FALSE(outcome->DeathCause().empty());
    const game::LossCause* cause = world.FindObjectOfType<game::LossCause>();
    ASSERT_TRUE(cause && cause->m_Text.Get());
    // The label must repeat the outcome's cause word for word. As the cause was just shown to be
    // non-empty, a blank label cannot pass.
    EXPECT_EQ(cause->m_Text.Get()->text, outcome->DeathCause());
    EXPECT_FALSE(world.FindObjectOfType<RunnerPlayerController>()->Enabled()) << "a dead runner runs on";
    session.Close();
}

// Every shipped level, started from a stored record: the winning bot wins it, the losing bot
// loses it, and the monkey ends it (won or lost) within the game-time limit.
TEST(RunnerPlayTest, EachBotEndsEveryShippedLevelAsItMeansTo)
{
    // The level count is read from the shipped list, so added levels are covered without a change
    // here. Five levels make 15 runs, each a separate command with its own save directory.
    const int levels = ShippedRunnerLevels();
    ASSERT_GE(levels, 5);
    struct BotCase
    {
        const char* bot;
        const char* outcome; // null: won or lost
    };
    for (const BotCase& bot : {BotCase{"win", "won"}, BotCase{"lose", "lost"}, BotCase{"monkey", nullptr}})
        for (int level = 1; level <= levels; ++level)
        {
            // Names the bot and level in each failure message, as the same checks run for every
            // pair.
            SCOPED_TRACE(std::string(bot.bot) + " level " + std::to_string(level));
            tests::TempDir dir;
            // The stored record decides which level the sim opens, and --levels 1 ends it after
            // that one. This is why exactly one line is expected and why its level must equal
            // `level`.
            WriteRunnerRecord(dir.Path(), level);
            std::string out;
            const int code = RunTarvixSim("--levels 1 --seed 7 --bot " + std::string(bot.bot) +
                                              " --save-dir " + dir.Path().string(),
                                          out);
            EXPECT_EQ(code, 0);
            const std::vector<nlohmann::ordered_json> lines = tests::JsonLines<nlohmann::ordered_json>(out);
            // An ASSERT, because the checks below index lines[0].
            ASSERT_EQ(lines.size(), 1u) << out;
            EXPECT_EQ(lines[0]["level"], level);
            ASSERT_TRUE(lines[0].contains("jumps"));
            // The monkey has no fixed outcome, so for it only "stuck" is refused.
            if (bot.outcome)
                EXPECT_EQ(lines[0]["outcome"], bot.outcome);
            else
                EXPECT_NE(lines[0]["outcome"], "stuck");
            // Applies to whichever bot lost, so a monkey's loss must name its cause too.
            if (lines[0]["outcome"] == "lost")
                EXPECT_NE(lines[0]["cause"], "");
        }
}
