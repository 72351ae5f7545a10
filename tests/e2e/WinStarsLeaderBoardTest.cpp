// A won level of the shipped game grants its stars, and the success screen shows the leaderboard
// with the player's card climbing to the first row of the new score; the rank is on disk at once.
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "game/GameSession.h"
#include "game/levels/WinStars.h"
#include "game/sim/LevelPlay.h"
#include "game/sim/SimOptions.h"
#include "leaderboard/LeaderBoardItemUI.h"
#include "leaderboard/LeaderBoardManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace Tarvix::Tech;

// Plays one level headless with default options, waits for the board on the success screen, then
// checks the star balance, the climbing card and the stored rank. The session supplies the world
// that the runner steps, and the level play uses both, so they are built in that order. The save
// file is read while the session is still open, so a rank written only at closing would fail.
TEST(WinStarsLeaderBoardTest, AWonLevelGrantsStarsAndTheBoardShowsTheClimb)
{
    tests::TempDir dir;
    game::GameSession session{dir.Path()};
    engine::HeadlessRunner runner{session.World(), game::SimOptions{}.frameStep};
    session.Start(0);
    game::LevelPlay play(session, runner, game::SimOptions{});
    const auto result = play.PlayNext();
    ASSERT_TRUE(result) << result.Error();
    ASSERT_TRUE(runner.RunUntil(
        [&]
        {
            auto* stars = session.World().FindObjectOfType<game::WinStars>();
            return stars && stars->BoardShown();
        },
        600))
        << "the board never showed on the success screen";
    auto* stars = session.World().FindObjectOfType<game::WinStars>();
    auto* board = session.World().FindObjectOfType<LeaderBoardManager>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(stars->LastStars(), 2) << "level 1 won with every enemy down";
    EXPECT_EQ(
        TarvixSDK::Instance()->GetManager<CurrencyManager>()->GetCurrencyCount(Bindings::Currency::Star), 2);
    // Looked up before the climb runs, under the score so far plus the 2 stars just won; at()
    // throws if the board has no row for that score.
    const int row = board->StartingScoreToItemNumber().at(board->CurrentScore() + 2);
    runner.RunSeconds(2.0);
    ASSERT_NE(board->YouCardDuplicate(), nullptr);
    EXPECT_EQ(board->YouCardDuplicate()->Rank(), board->BoardStartingRank() + row);
    EXPECT_EQ(board->YouCardDuplicate()->Score(), 2) << "the card shows the new score";
    std::ifstream in(session.DataDir() / "gameData.json");
    // With exceptions off, a missing or broken file gives a discarded value, which is not an
    // object, so the assertion fails instead of the parse throwing.
    const nlohmann::json saved = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(saved.is_object() && saved.contains(LeaderBoardManager::DB_KEY)) << "stored at once";
    EXPECT_EQ(saved[LeaderBoardManager::DB_KEY]["LastEndingRank"].get<int>(), board->LastMoveTarget());
}
