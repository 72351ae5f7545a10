// Every shipped forward-stack level played headless by each of the three players, from a save at
// that level: the winning bot wins it, the losing bot loses it, and the careless one ends it (won
// or lost) within the time a level may last, never stuck.
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "game/GameSession.h"
#include "game/forwardstack/StackController.h"
#include "game/forwardstack/StackLevelList.h"
#include "game/forwardstack/StackLevelPlay.h"
#include "game/forwardstack/StackScene.h"
#include "game/scenes/FirstScene.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace
{
// Plays levels through a real game session over a throwaway save, so the save's level number alone
// decides what is played and no play sees another's progress. PlayShippedStackLevel writes that
// save, starts the session, plays one level and returns its result, which the parameterised test
// checks for each bot goal. The count test reads the shipped list instead and compares
// neighbouring levels. Load problems are dropped in this helper because the count test asserts
// that there are none.
int ShippedStackLevelCount()
{
    std::vector<std::string> problems;
    return static_cast<int>(game::LoadStackLevelList(game::ShippedStackDir(), problems).levels.size());
}

game::StackResult PlayShippedStackLevel(int level, game::BotGoal goal, std::uint32_t seed)
{
    tests::TempDir dir;
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the session is built on the folder.
    std::ofstream(dir.Path() / "gameData.json")
        << nlohmann::json{{game::StackController::PAYLOAD_KEY, {{"CurrentLevelNumber", level}}}};
    game::SimOptions options;
    options.bot = goal;
    options.seed = seed;
    game::GameSession session(dir.Path());
    engine::HeadlessRunner runner(session.World(), options.frameStep);
    game::SetFirstGameplayScene(session.World().BuildIndexOf(game::FORWARD_STACK_SCENE));
    session.Start(0);
    game::StackLevelPlay play(session, runner, options);
    engine::Result<game::StackResult> result = play.PlayNext();
    session.Close();
    // This cannot be an ASSERT, which needs a void function. A failed play is reported here and a
    // default result goes back to the caller, whose own checks then run on it.
    EXPECT_TRUE(result) << result.Error();
    return result ? *result : game::StackResult{};
}

class StackShippedLevelsTest : public testing::TestWithParam<int>
{
};
} // namespace

TEST(StackShippedLevelsCountTest, AtLeastFiveLevelsShipGettingLongerAndFaster)
{
    std::vector<std::string> problems;
    const game::StackLevelList list = game::LoadStackLevelList(game::ShippedStackDir(), problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_GE(list.levels.size(), 5u);
    for (std::size_t i = 1; i < list.levels.size(); ++i)
    {
        const game::StackLevel& before = list.levels[i - 1];
        const game::StackLevel& level = list.levels[i];
        // Equal neighbours pass: a level may repeat the length, speed or obstacle count of the one
        // before, but may not drop below it.
        EXPECT_GE(level.length, before.length) << level.name;
        EXPECT_GE(level.speed, before.speed) << level.name;
        EXPECT_GE(level.obstacles.size(), before.obstacles.size()) << level.name;
    }
}

TEST_P(StackShippedLevelsTest, TheWinningBotWinsTheLosingBotLosesAndTheMonkeyEndsIt)
{
    const int level = GetParam();
    // The range below runs up to 6, so the list must hold six levels; a parameter beyond the list
    // stops here before anything is played.
    ASSERT_LE(level, ShippedStackLevelCount());

    const game::StackResult won = PlayShippedStackLevel(level, game::BotGoal::Win, 1);
    EXPECT_EQ(won.level.level, level);
    EXPECT_TRUE(won.level.won) << "level " << level;
    EXPECT_GT(won.carried, 0);
    // The chain starts with one node, hence the 1: with 5 collected and 2 lost, 4 must be carried.
    EXPECT_EQ(won.carried, 1 + won.collected - won.lost);

    const game::StackResult lost = PlayShippedStackLevel(level, game::BotGoal::Lose, 1);
    EXPECT_FALSE(lost.level.won) << "level " << level;
    EXPECT_FALSE(lost.level.stuck);
    EXPECT_EQ(lost.carried, 0);

    for (std::uint32_t seed : {1u, 2u, 3u})
    {
        const game::StackResult careless = PlayShippedStackLevel(level, game::BotGoal::Monkey, seed);
        EXPECT_FALSE(careless.level.stuck) << "level " << level << ", seed " << seed;
    }
}

// Range leaves out its end, so this makes levels 1 to 6, named Level1 to Level6. A new level is
// played only once the end is raised.
INSTANTIATE_TEST_SUITE_P(Shipped, StackShippedLevelsTest, testing::Range(1, 7),
                         [](const testing::TestParamInfo<int>& info)
                         { return "Level" + std::to_string(info.param); });
