// The monkey, a careless player, over every shipped level: whatever it presses, draws or taps,
// each level ends, won or lost, within the time a level may last, and its taps on the end screen
// lead to the next level.
#include "support/PlaySupport.h"

#include "engine/core/Headless.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"
#include "game/sim/LevelResult.h"
#include "game/sim/SimOptions.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace
{
constexpr std::uint32_t MONKEY_SEEDS[] = {1, 2, 3};

std::vector<int> MonkeyLevels()
{
    std::vector<std::string> errors;
    const game::SlashLevelList list =
        game::LoadSlashLevelList(game::ShippedSlashDir(), *game::MakeSlashCatalogue(), errors);
    std::vector<int> levels;
    for (std::size_t i = 0; i < list.levels.size(); ++i)
        levels.push_back(static_cast<int>(i) + 1);
    return levels;
}

game::SimOptions MonkeyOptions(std::uint32_t seed)
{
    game::SimOptions options;
    options.bot = game::BotGoal::Monkey;
    options.seed = seed;
    return options;
}

class MonkeyTest : public ::testing::TestWithParam<int>
{
};

TEST_P(MonkeyTest, EveryLevelEndsWhateverTheMonkeyDoes)
{
    const int level = GetParam();
    for (std::uint32_t seed : MONKEY_SEEDS)
    {
        tests::TempDir dir;
        e2e::WriteLevelRecord(dir.Path(), level);
        const game::SimOptions options = MonkeyOptions(seed);
        game::GameSession session(dir.Path());
        engine::HeadlessRunner runner(session.World(), options.frameStep);
        session.Start(0);
        game::LevelPlay play(session, runner, options);
        // This level, then the one its end screen leads to.
        for (int played = 0; played < 2; ++played)
        {
            const engine::Result<game::LevelResult> result = play.PlayNext();
            ASSERT_TRUE(result) << "seed " << seed << ": " << result.Error();
            EXPECT_FALSE(result->stuck) << game::OutcomeLine(*result);
            if (played == 0)
            {
                EXPECT_EQ(result->level, level);
            }
            if (result->stuck)
                break;
            play.Continue(*result);
        }
        session.Close();
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, MonkeyTest, ::testing::ValuesIn(MonkeyLevels()),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return "Level" + std::to_string(info.param); });

TEST(MonkeyStuckTest, ALevelThatOutlastsItsTimeIsReportedStuckWithItsSeed)
{
    tests::TempDir dir;
    game::SimOptions options = MonkeyOptions(7);
    options.levelSeconds = 3.0; // far too short for any level
    game::GameSession session(dir.Path());
    engine::HeadlessRunner runner(session.World(), options.frameStep);
    session.Start(0);
    game::LevelPlay play(session, runner, options);
    const engine::Result<game::LevelResult> result = play.PlayNext();
    ASSERT_TRUE(result) << result.Error();
    ASSERT_TRUE(result->stuck);
    const nlohmann::json line = nlohmann::json::parse(game::OutcomeLine(*result));
    EXPECT_EQ(line["level"], 1);
    EXPECT_EQ(line["outcome"], "stuck");
    EXPECT_EQ(line["seed"], 7);
    EXPECT_TRUE(line["state"].is_string() && !line["state"].get<std::string>().empty());
    EXPECT_NEAR(line["frames"].get<double>(), 3.0 / options.frameStep, 1.0);

    // The run goes on: the scene is loaded again and the next level can start.
    play.Continue(*result);
    options.levelSeconds = 180.0;
    const engine::Result<game::LevelResult> next = play.PlayNext();
    ASSERT_TRUE(next) << next.Error();
    EXPECT_EQ(next->level, 1);
    session.Close();
}

TEST(MonkeyStuckTest, TheSimExitsWithOneAfterAStuckLevel)
{
    tests::TempDir dir;
    game::SimOptions options = MonkeyOptions(7);
    options.levelSeconds = 3.0;
    options.saveDir = dir.Path();
    EXPECT_EQ(game::RunSim(options), game::SIM_EXIT_STUCK);
}
} // namespace
