/*
 * Checks a leaderboard built around the player's stored rank: how time away improves that rank,
 * how the rows are laid out, how the player's card climbs for an earned score and what reaches the
 * save file. The wall clock is fixed, so the time away is exactly the difference between it and
 * the stored time. A start creates the board inactive, puts in the stars and the record, and only
 * then wakes it. An overlay card appears about a second later, and moves made before that have no
 * effect.
 */
#include "support/TestHost.h"

#include "engine/core/WallClock.h"
#include "engine/names/NameGenerator.h"
#include "leaderboard/LeaderBoardItemUI.h"
#include "leaderboard/LeaderBoardManager.h"
#include "leaderboard/LeaderBoardRank.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Tarvix::Tech;
using tarvix_tests::TestHost;

namespace
{
constexpr double BOARD_NOW = 1.8e9; // a fixed wall-clock instant

// A lower rank number is better, so time away makes `expected` smaller than `lastRank` or leaves
// it equal.
struct AwayCase
{
    const char* name;
    int lastRank;
    double secondsAway;
    int expected;
};

class LeaderBoardAwayTable : public ::testing::TestWithParam<AwayCase>
{
};

class LeaderBoardFixture : public ::testing::Test
{
protected:
    tests::TempDir dir;
    engine::ManualWallClock clock{BOARD_NOW};
    // Declared after the clock it draws from, so it is destroyed first. The game below is declared
    // later still and goes before the clock and the directory it uses.
    engine::ScopedWallClock scopedClock{clock.Source()};
    std::unique_ptr<TestHost> game;
    LeaderBoardManager* board = nullptr;

    // A start of the game with `stars` and, when given, a stored record.
    void StartGame(int stars, const nlohmann::json* record = nullptr)
    {
        // The board belongs to the old game's world, so the pointer is cleared before that world
        // goes.
        board = nullptr;
        // Without this reset, make_unique would build the new host while the old one still held
        // the same directory.
        game.reset();
        game = std::make_unique<TestHost>(
            dir.Path(),
            [this](TestHost& h)
            {
                engine::SceneObject* node = h.world.CreateObject("Board", h.canvas);
                node->SetActive(false); // wakes once the test has put its records in
                auto* names = node->AddComponent<engine::NameGenerator>();
                // Fixed seeds here and on the board make its generated content repeat from run to
                // run.
                names->seed = 7;
                engine::SceneObject* viewport = h.AddRect("Viewport", {20, 100}, {500, 700}, node);
                engine::SceneObject* content = h.AddRect("Content", {0, 0}, {500, 100}, viewport);
                board = node->AddComponent<LeaderBoardManager>();
                board->m_Seed = 3;
                board->m_BoardPanel = node->Handle();
                board->m_ContentParent = content->Handle();
                board->m_NameGenerators = {engine::WeakOf(names)};
                // Builds one row under the given parent. The host is captured by reference, which
                // holds because the board lives in that host's world.
                board->m_ItemTemplate = [&h](engine::Transform& parent)
                {
                    engine::SceneObject* row = h.AddRect("Row", {0, 0}, {500, 100}, &parent.Owner());
                    auto* item = row->AddComponent<LeaderBoardItemUI>();
                    item->m_RankTMUI = engine::WeakOf(
                        h.AddRect("Rank", {0, 0}, {100, 100}, row)->AddComponent<engine::Text>());
                    item->m_NameTMUI = engine::WeakOf(
                        h.AddRect("Name", {100, 0}, {300, 100}, row)->AddComponent<engine::Text>());
                    engine::SceneObject* score = h.AddRect("Score", {400, 0}, {100, 100}, row);
                    item->m_ScoreTMUI = engine::WeakOf(score->AddComponent<engine::Text>());
                    item->ScoreTransform = score->Handle();
                    return item;
                };
            });
        game->runner.Run(1);
        game->currency->SetCurrencyCount(Bindings::Currency::Star, stars);
        if (record)
            game->db->SetPayloadJson(LeaderBoardManager::DB_KEY, *record);
        // Activation comes last: the board takes its stars and record as it starts, so values set
        // later would miss the rows.
        board->GetSceneObject().SetActive(true);
        game->runner.Run(2); // Start builds the rows
    }
    // The overlay card exists from a second after the board.
    void WaitForOverlay() { game->runner.RunSeconds(1.1); }
    nlohmann::json StoredOnDisk()
    {
        // What the next start reads: the save file itself.
        std::ifstream in(game->db->SavePath());
        // Parsing without exceptions yields a discarded value for a missing or malformed file.
        // That is not an object, so the caller gets null JSON and can assert on it.
        nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
        return all.is_object() && all.contains(LeaderBoardManager::DB_KEY) ? all[LeaderBoardManager::DB_KEY]
                                                                           : nlohmann::json();
    }
};

struct MoveCase
{
    int acquired;
    int expectedScoreOfRow; // the score the destination row shows; -1: the first row
};

class LeaderBoardMoveTable : public LeaderBoardFixture, public ::testing::WithParamInterface<MoveCase>
{
};
} // namespace

TEST_P(LeaderBoardAwayTable, StartingRank)
{
    const AwayCase& c = GetParam();
    EXPECT_EQ(LeaderBoardRank::StartingRank(c.lastRank, c.secondsAway), c.expected);
}

// The gain grows with the time away: 100 ranks after 3 minutes, 200 after 20 and 900 after an hour
// and a half. A day gives 6000, taking 9000 to 3000, but from 1500 the result stops at 100. A
// negative time gives nothing.
INSTANTIATE_TEST_SUITE_P(TimeAway, LeaderBoardAwayTable,
                         ::testing::Values(AwayCase{"NotAway", 1500, 0, 1500},
                                           AwayCase{"HalfAMinute", 1500, 30, 1500},
                                           AwayCase{"ThreeMinutesGiveTheLeast", 1500, 180, 1400},
                                           AwayCase{"TwentyMinutes", 1500, 1200, 1300},
                                           AwayCase{"AnHourAndAHalf", 9000, 5400, 8100},
                                           AwayCase{"ADayGivesTheMost", 9000, 86400, 3000},
                                           AwayCase{"NeverPastTheBestStoredRank", 1500, 86400, 100},
                                           AwayCase{"AClockThatWentBack", 1500, -600, 1500}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeaderBoardFixture, TheBoardStandsAroundTheStoredRankLessTheTimeAway)
{
    // Twenty minutes are 1200 seconds, worth 200 ranks, hence 1300 below.
    const nlohmann::json record = {{"LastEndingRank", 1500}, {"LastRankTime", BOARD_NOW - 20 * 60}};
    StartGame(12, &record);
    EXPECT_EQ(board->PlayerStartingRank(), 1300);
    ASSERT_EQ(board->Rows().size(), 100u);
    EXPECT_EQ(board->Rows().front()->Rank(), 1204);
    EXPECT_EQ(board->Rows().back()->Rank(), 1303);
    ASSERT_NE(board->YouCard(), nullptr);
    // The player stands at index 96, since 1300 - 1204 = 96, with three rows below.
    EXPECT_EQ(board->YouCard(), board->Rows()[96].Get());
    EXPECT_EQ(board->YouCard()->Name(), "YOU");
    EXPECT_EQ(board->YouCard()->Score(), 12);
    EXPECT_EQ(board->Rows().front()->Score(), 16);
    for (std::size_t i = 1; i < board->Rows().size(); ++i)
        EXPECT_LE(board->Rows()[i]->Score(), board->Rows()[i - 1]->Score()) << "row " << i;
    // Each score from 12 to 15 has a starting row, so a gain of up to three finds a row to land
    // on. A gain of four meets the top score of 16.
    for (int s = 12; s <= 15; ++s)
        EXPECT_TRUE(board->StartingScoreToItemNumber().count(s)) << s;
}

TEST_F(LeaderBoardFixture, AFirstStartHasNoTimeAwayAndStoresNothingUntilAMove)
{
    StartGame(0);
    // Without a record the starting rank is drawn from 1000 to 1999.
    EXPECT_GE(board->PlayerStartingRank(), 1000);
    EXPECT_LT(board->PlayerStartingRank(), 2000);
    EXPECT_FALSE(game->db->HasKey(LeaderBoardManager::DB_KEY));
    // Before the overlay card exists a move and a count do nothing.
    board->MovePlayerToNewRank(2);
    board->IncrementScoreBy(3);
    EXPECT_EQ(board->YouCardDuplicate(), nullptr);
    EXPECT_FALSE(game->db->HasKey(LeaderBoardManager::DB_KEY));
    WaitForOverlay();
    ASSERT_NE(board->YouCardDuplicate(), nullptr);
    board->IncrementScoreBy(3);
    // The result is 3 and not 6, which shows that the count made before the card existed was
    // dropped and not queued.
    EXPECT_EQ(board->YouCardDuplicate()->Score(), 3);
}

TEST_P(LeaderBoardMoveTable, TheCardClimbsToTheFirstRowOfItsNewScoreAndTheRankIsStoredAtOnce)
{
    const MoveCase& c = GetParam();
    // A record stamped with the present instant means no time away, so the rank stays 1500 and the
    // first row is 1500 - 96 = 1404.
    const nlohmann::json record = {{"LastEndingRank", 1500}, {"LastRankTime", BOARD_NOW}};
    StartGame(12, &record);
    WaitForOverlay();
    board->MovePlayerToNewRank(c.acquired);
    int row = 0;
    if (c.expectedScoreOfRow >= 0)
        while (board->Rows()[static_cast<std::size_t>(row)]->Score() != c.expectedScoreOfRow)
            ++row;
    const int newRank = board->BoardStartingRank() + row;
    // Leaves time for the card's climb and its counting rank to finish.
    game->runner.RunSeconds(1.5);
    EXPECT_EQ(board->YouCardDuplicate()->Rank(), newRank) << "the card counts to its new rank";
    EXPECT_NE(board->YouCard()->Name(), "YOU") << "the place left looks taken";
    const nlohmann::json stored = StoredOnDisk();
    ASSERT_TRUE(stored.is_object()) << "committed at once";
    // The ranks here begin at 1404, so the floor of 100 does not come into play; the last test
    // covers it.
    EXPECT_EQ(stored["LastEndingRank"].get<int>(), std::max(newRank, 100));
    EXPECT_DOUBLE_EQ(stored["LastRankTime"].get<double>(), BOARD_NOW);
}

// From a score of 12, earning 2 leads to the first row showing 14. Earning 4 or 9 reaches or
// passes the top score and leads to the first row, and a negative amount counts as earning
// nothing.
INSTANTIATE_TEST_SUITE_P(EarnedScores, LeaderBoardMoveTable,
                         ::testing::Values(MoveCase{0, 12}, MoveCase{1, 13}, MoveCase{2, 14}, MoveCase{3, 15},
                                           MoveCase{4, -1}, MoveCase{9, -1}, MoveCase{-2, 12}),
                         [](const auto& info) {
                             // A test name may not contain a minus sign, so the amount loses its
                             // sign, and the index keeps the names distinct.
                             return "Earned" + std::to_string(info.index) + "_" +
                                    std::to_string(std::abs(info.param.acquired));
                         });

TEST_F(LeaderBoardFixture, AMoveIntoTheTopHundredStoresARankOfAtLeastAHundred)
{
    const nlohmann::json record = {{"LastEndingRank", 100}, {"LastRankTime", BOARD_NOW}};
    StartGame(5, &record);
    WaitForOverlay();
    // Rank 100 less the 96 rows above the player puts the first row at rank 4.
    EXPECT_EQ(board->BoardStartingRank(), 4);
    board->MovePlayerToNewRank(4); // to the first row, rank 4
    // The stored target lies between 100 and 103, although the card itself is shown at rank 4.
    EXPECT_GE(board->LastMoveTarget(), 100);
    EXPECT_LE(board->LastMoveTarget(), 103);
    game->runner.RunSeconds(1.5);
    EXPECT_EQ(board->YouCardDuplicate()->Rank(), 4) << "the shown rank is not changed by the stored one";
}
