// The runner levels: the shipped list loads clean, and each authoring mistake is refused with one
// exact line naming file, field and value, by the loader the game uses.
#include "game/runner/RunnerLevelList.h"
#include "game/runner/RunnerPieceAsset.h"
#include "game/runner/RunnerTrack.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// A straight piece 30 long with a 5-unit gap and a pad before it; `extra` adds fields.
std::string HopPiece(const std::string& pad = "[0, 0, 8]", const std::string& extra = "")
{
    // The ground boxes run from z 0 to 10 and from 15 to 30, with their tops at y = -0.5 + 0.5 =
    // 0, level with the spline. The pad is pasted in as JSON text, and extra lands just before the
    // closing brace, so it must start with a comma.
    return R"({"spline": [[0, 0, 0], [0, 0, 15], [0, 0, 30]],
               "ground": [{"center": [0, -0.5, 5], "size": [6, 1, 10]},
                          {"center": [0, -0.5, 22.5], "size": [6, 1, 15]}],
               "jumpPads": [{"position": )" +
           pad + "}]" + extra + "}";
}

// Keeps only the messages and drops the parsed piece. The name passed to the parser is what the
// messages begin with; no file is read.
std::vector<std::string> ProblemsOf(const std::string& text)
{
    std::vector<std::string> errors;
    game::ParseRunnerPiece("Piece.json", text, errors);
    return errors;
}

struct RunnerBadPiece
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string text;
    std::string expected; // the start of the one line reported
};

// Empty on purpose: it only ties the parameter type to the tests.
class RunnerBadPieceTest : public ::testing::TestWithParam<RunnerBadPiece>
{
};
} // namespace

TEST(RunnerLevelsTest, TheShippedLevelsLoadWithoutAProblemAndGetLonger)
{
    std::vector<std::string> errors;
    const game::RunnerLevelList list = game::LoadRunnerLevelList(game::ShippedRunnerDir(), errors);
    // Every loading error is listed as its own non-fatal failure, so one run shows them all.
    for (const std::string& e : errors)
        ADD_FAILURE() << e;
    ASSERT_GE(list.levels.size(), 5u);
    // Starting at 0 lets the first level pass the comparison; the check for more than 0 is what
    // demands a hazard there.
    std::size_t hazardsBefore = 0;
    for (const game::RunnerLevel& level : list.levels)
    {
        ASSERT_TRUE(level.config) << level.name;
        std::size_t hazards = 0;
        // Progress is measured in movers and pads, not in track length. Counts of 3, 3, 5 pass and
        // 3, 2 fails; a piece used twice in a level counts twice.
        for (const auto& piece : level.pieces)
            hazards += piece->movers.size() + piece->jumpPads.size();
        EXPECT_GE(hazards, hazardsBefore) << level.name << " is easier than the level before it";
        EXPECT_GT(hazards, 0u) << level.name;
        hazardsBefore = hazards;
    }
}

TEST(RunnerLevelsTest, AJumpFromAPadLandsWhereTheRunnerFlies)
{
    std::vector<std::string> errors;
    const auto piece = game::ParseRunnerPiece("Piece.json", HopPiece(), errors);
    ASSERT_TRUE(errors.empty()) << errors.front();
    const game::RunnerTrack track(*piece);
    // This is the position of HopPiece's default pad, 2 units before the gap.
    const game::RunnerTrack::Flight flight = track.JumpFrom({0.0f, 0.0f, 8.0f});
    ASSERT_TRUE(flight.lands) << flight.failure;
    // Up and along at 8 units a second each: about 1.6 s and 13 units from where it left.
    EXPECT_NEAR(flight.seconds, 1.63f, 0.05f);
    // Measured from the departure point, because the runner is thrown before reaching the pad's
    // centre: for a pad at 8 a case below expects 7.1. Adding 13.05 gives about 20.15, well inside
    // the second ground box, which spans 15 to 30.
    EXPECT_NEAR(flight.landing.z - flight.departure.z, 13.05f, 0.3f);
    EXPECT_FLOAT_EQ(flight.landing.y, 0.0f);
}

TEST_P(RunnerBadPieceTest, IsRefusedWithOneLineNamingTheFieldAndTheValue)
{
    const std::vector<std::string> errors = ProblemsOf(GetParam().text);
    // A second message fails the case as well; the last one is printed, as that is the likely
    // extra.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? std::string("no problem") : errors.back());
    // Only the start is compared, so a case can stop before the rest of the wording. A message
    // shorter than expected simply compares unequal.
    EXPECT_EQ(errors[0].substr(0, GetParam().expected.size()), GetParam().expected) << errors[0];
}

// Each piece breaks one rule and keeps the others. The pad that throws too far leaves at 7.1 and
// flies about 13, coming down near 20.1, past the second box that ends at 19. The saw moves
// between x 5 and 3, so it stays 3 from the line where 1.2 is needed. The block's loop starts at x
// -2 but ends at 2. The path that starts at z 1 has ground from -1 to 21, so only its origin is
// wrong.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunnerBadPieceTest,
    ::testing::Values(
        RunnerBadPiece{"UnknownField", HopPiece("[0, 0, 8]", R"(, "jumpPadz": [])"),
                       "Piece.json: field \"jumpPadz\""},
        RunnerBadPiece{"UnknownMoverField",
                       HopPiece("[0, 0, 8]", R"(, "movers": [{"kind": "Block", "position": [-2, 0, 25],
                            "path": [[2, 0, 25], [-2, 0, 25]], "duration": 2, "speed": 3}])"),
                       "Piece.json: field \"movers[0].speed\""},
        RunnerBadPiece{"PadOffTheSpline", HopPiece("[2, 0, 8]"),
                       "Piece.json: field \"jumpPads[0].position\": [2, 0, 8] is 2.00 off the spline"},
        RunnerBadPiece{"PadWithoutALanding", HopPiece("[0, 0, 3]"),
                       "Piece.json: field \"jumpPads[0].position\": [0, 0, 3]: the jump has no landing"},
        RunnerBadPiece{
            "PadThatThrowsPastTheGround", R"({"spline": [[0, 0, 0], [0, 0, 30]],
               "ground": [{"center": [0, -0.5, 5], "size": [6, 1, 10]},
                          {"center": [0, -0.5, 17], "size": [6, 1, 4]}],
               "jumpPads": [{"position": [0, 0, 8]}]})",
            "Piece.json: field \"jumpPads[0].position\": [0, 0, 8]: the jump has no landing: thrown from "
            "[0, 0, 7.1], the runner comes down where there is no ground"},
        RunnerBadPiece{"GapWithoutAPad", R"({"spline": [[0, 0, 0], [0, 0, 30]],
               "ground": [{"center": [0, -0.5, 5], "size": [6, 1, 10]},
                          {"center": [0, -0.5, 22.5], "size": [6, 1, 15]}]})",
                       "Piece.json: field \"ground\": the spline has no ground under [0, 0, 10.25]"},
        RunnerBadPiece{
            "MoverNeverInTheWay",
            R"({"spline": [[0, 0, 0], [0, 0, 20]], "ground": [{"center": [0, -0.5, 10], "size": [12, 1, 20]}],
                   "movers": [{"kind": "Saw", "position": [3, 0, 10], "path": [[5, 0, 10], [3, 0, 10]], "duration": 1}]})",
            "Piece.json: field \"movers[0].path\": the mover from [3, 0, 10] never comes within 1.2"},
        RunnerBadPiece{
            "LoopThatDoesNotClose",
            R"({"spline": [[0, 0, 0], [0, 0, 20]], "ground": [{"center": [0, -0.5, 10], "size": [12, 1, 20]}],
                   "movers": [{"kind": "Block", "position": [-2, 0, 10], "path": [[2, 0, 10]], "duration": 1}]})",
            "Piece.json: field \"movers[0].path\": a looping path must end where the mover starts"},
        RunnerBadPiece{
            "UnknownMoverKind",
            R"({"spline": [[0, 0, 0], [0, 0, 20]], "ground": [{"center": [0, -0.5, 10], "size": [12, 1, 20]}],
                   "movers": [{"kind": "Hammer", "position": [-2, 0, 10], "path": [[2, 0, 10], [-2, 0, 10]], "duration": 1}]})",
            "Piece.json: field \"movers[0].kind\": unknown kind \"Hammer\""},
        RunnerBadPiece{
            "FinishOffTheSpline",
            R"({"spline": [[0, 0, 0], [0, 0, 20]], "ground": [{"center": [0, -0.5, 10], "size": [12, 1, 20]}],
                   "finish": {"position": [0, 3, 15]}})",
            "Piece.json: field \"finish.position\": [0, 3, 15] is 3.00 off the spline"},
        RunnerBadPiece{"PathNotAtTheOrigin", R"({"spline": [[0, 0, 1], [0, 0, 20]],
                   "ground": [{"center": [0, -0.5, 10], "size": [12, 1, 22]}]})",
                       "Piece.json: field \"spline[0]\": [0, 0, 1] is not the origin"}),
    [](const ::testing::TestParamInfo<RunnerBadPiece>& info) { return std::string(info.param.name); });

TEST(RunnerLevelsTest, ALevelMustEndOnItsOnlyFinish)
{
    tests::TempDir dir;
    // The pieces folder must exist before the files are written into it.
    std::filesystem::create_directories(dir / "pieces");
    // Run has no finish and End has one, so the order of the two decides whether a level is valid.
    dir.WriteFile("pieces/Run.json", R"({"spline": [[0, 0, 0], [0, 0, 20]],
        "ground": [{"center": [0, -0.5, 10], "size": [6, 1, 20]}]})");
    dir.WriteFile("pieces/End.json", R"({"spline": [[0, 0, 0], [0, 0, 20]],
        "ground": [{"center": [0, -0.5, 10], "size": [6, 1, 20]}], "finish": {"position": [0, 0, 10]}})");
    // Level A breaks two rules at once: End comes too early and Run is last. Level B ends on a
    // piece that does not exist, and only that is expected, without a further complaint about a
    // missing finish.
    dir.WriteFile("RunnerLevels.json", R"({"levelsToLoopFrom": 1, "levels": [
        {"name": "A", "pieces": ["Run", "End", "Run"]}, {"name": "B", "pieces": ["Run", "Nope"]}]})");
    std::vector<std::string> errors;
    game::LoadRunnerLevelList(dir.Path(), errors);
    const std::vector<std::string> expected = {
        "RunnerLevels.json: field \"levels[0].pieces[1]\": \"End\" places a finish but is not the last "
        "piece: the "
        "level would end there",
        "RunnerLevels.json: field \"levels[0].pieces[2]\": the last piece \"Run\" places no finish: the "
        "level "
        "could never be won",
        "RunnerLevels.json: field \"levels[1].pieces[1]\": unknown piece \"Nope\": there is no "
        "pieces/Nope.json",
    };
    // Comparing whole vectors fixes the number and the order of the messages too: by level, then
    // by piece.
    EXPECT_EQ(errors, expected);
}
