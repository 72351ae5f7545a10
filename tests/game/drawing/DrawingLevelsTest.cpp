// The drawing levels as data: every problem the validator reports is one line naming the file,
// the field and the value; the shipped levels have none and get harder in turn.
#include "game/drawing/DrawingLevel.h"
#include "game/drawing/DrawingRoute.h"
#include "game/validate/DrawingValidate.h"
#include "game/validate/Validate.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace DrawingLevelsTestLocal
{
// Has to be free of problems itself: it sits beside each bad level, and the tests compare the full
// problem list.
const char* const GOOD_LEVEL = R"({"ball": [-3, 5], "goal": [3, -5],
    "blockers": [{"center": [0, 0], "size": [2, 0.5]}]})";

// One faulty level and the exact lines expected for it.
struct BadLevel
{
    const char* name;
    std::string text; // of levels/Bad.json, listed after a good level
    std::vector<std::string> expected;
};

// gtest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BadLevel. A failing case is then printed by its name and not as raw bytes.
void PrintTo(const BadLevel& bad, std::ostream* os)
{
    *os << bad.name;
}

// Each text breaks one rule and is valid otherwise, because a second fault would add a line and
// fail the exact comparison. When adding a case, keep ball and goal inside the area and a downhill
// way between them, unless that is the rule under test.
std::vector<BadLevel> BadLevels()
{
    // Several faults depend on the geometry. In GoalWalledIn the lid covers x 1 to 5 and y -3.25
    // to -2.75, and the two side walls run from y -9, the floor of the area, up to -3, inside the
    // lid, so no gap is left around the goal. In BallOnABlocker the blocker's top is at 4.5 + 0.25
    // = 4.75, just 0.25 below the ball's centre. In WonWithoutALine ball and goal share x = 3, so
    // the ball drops straight in.
    return {
        {"UnknownField",
         R"({"ball": [-3, 5], "goal": [3, -5], "blocker": []})",
         {"Bad.json: field \"blocker\": unknown field; known fields: ball, goal, blockers, platforms"}},
        {"UnknownBoxField",
         R"({"ball": [-3, 5], "goal": [3, -5], "platforms": [{"center": [0, 0], "size": [1, 1], "solid": true}]})",
         {"Bad.json: field \"platforms[0].solid\": unknown field; known fields: center, size"}},
        {"NotAPair",
         R"({"ball": [-3, 5, 0], "goal": [3, -5]})",
         {"Bad.json: field \"ball\": has 3 numbers; an [x, y] pair has 2"}},
        {"OffTheArea",
         R"({"ball": [-3, 5], "goal": [9, -5]})",
         {"Bad.json: field \"goal\": [9, -5] is outside the playing area [-5.2, -9] to [5.2, 7.4]"}},
        {"FlatBox",
         R"({"ball": [-3, 5], "goal": [3, -5], "blockers": [{"center": [0, 0], "size": [2, 0]}]})",
         {"Bad.json: field \"blockers[0].size\": [2, 0] has a side that is not above 0"}},
        {"GoalWalledIn",
         R"({"ball": [-3, 5], "goal": [3, -5], "blockers": [{"center": [3, -3], "size": [4, 0.5]},
             {"center": [1.2, -6], "size": [0.5, 6]}, {"center": [4.8, -6], "size": [0.5, 6]}]})",
         {"Bad.json: field \"goal\": [3, -5] cannot be reached: no line that runs downhill from the ball at "
          "[-3, 5] and keeps clear of the blockers and platforms reaches it"}},
        {"GoalAboveTheBall",
         R"({"ball": [-3, -2], "goal": [3, 4]})",
         {"Bad.json: field \"goal\": [3, 4] cannot be reached: no line that runs downhill from the ball at "
          "[-3, -2] and keeps clear of the blockers and platforms reaches it"}},
        {"BallOnABlocker",
         R"({"ball": [-3, 5], "goal": [3, -5], "blockers": [{"center": [-3, 4.5], "size": [2, 0.5]}]})",
         {"Bad.json: field \"ball\": [-3, 5] leaves no room under the ball for a line: a blocker, a platform "
          "or "
          "the area's edge is too close"}},
        {"WonWithoutALine",
         R"({"ball": [3, 5], "goal": [3, -5]})",
         {"Bad.json: field \"ball\": [3, 5] falls straight into the goal at [3, -5]: the level is won "
          "without a "
          "line"}},
    };
}

// Names may contain subfolders, so the parent folders are created before the file is written.
void Write(const tests::TempDir& dir, const std::string& name, const std::string& text)
{
    std::filesystem::create_directories((dir / name).parent_path());
    dir.WriteFile(name, text);
}

// Lays out the folder tree the validator reads: a list naming Good and Bad, and one file for each.
// With the list and Good.json valid, the reported problems come from the text passed in.
void WriteFolder(const tests::TempDir& dir, const std::string& badLevel)
{
    Write(dir, "drawing/DrawingLevels.json", R"({"levelsToLoopFrom": 1, "levels": ["Good", "Bad"]})");
    Write(dir, "drawing/levels/Good.json", GOOD_LEVEL);
    Write(dir, "drawing/levels/Bad.json", badLevel);
}

class DrawingValidateTest : public testing::TestWithParam<BadLevel>
{
};

TEST_P(DrawingValidateTest, EachProblemIsOneLineNamingFileFieldAndValue)
{
    tests::TempDir dir;
    WriteFolder(dir, GetParam().text);
    std::vector<std::string> problems;
    game::ValidateDrawingLevels(dir.Path(), problems);
    // Comparing whole vectors also fails on an extra line, a missing one or a different order.
    EXPECT_EQ(problems, GetParam().expected);
}

// The case name becomes part of the test name, so it must be unique and use only characters gtest
// accepts there, such as letters and digits.
INSTANTIATE_TEST_SUITE_P(Levels, DrawingValidateTest, testing::ValuesIn(BadLevels()),
                         [](const testing::TestParamInfo<BadLevel>& info) { return info.param.name; });

TEST(DrawingValidateListTest, TheListNamesLevelsThatExistAndLoopsWithinThem)
{
    tests::TempDir dir;
    WriteFolder(dir, GOOD_LEVEL);
    // Replaces the list that WriteFolder wrote. Two names are listed but only Good has a file, so
    // the level count in the second message is 1 and a loop start of 3 is out of range.
    Write(dir, "drawing/DrawingLevels.json", R"({"levelsToLoopFrom": 3, "levels": ["Good", "Missing"]})");
    std::vector<std::string> problems;
    game::ValidateDrawingLevels(dir.Path(), problems);
    EXPECT_EQ(problems,
              (std::vector<std::string>{
                  "DrawingLevels.json: field \"levels[1]\": unknown level \"Missing\": there is no "
                  "levels/Missing.json",
                  "DrawingLevels.json: field \"levelsToLoopFrom\": must be between 1 and the level count "
                  "1, got 3"}));
    // A folder without the drawing subfolder has nothing of this mode to check; one without the list is
    // refused.
    tests::TempDir other;
    // Emptied so that the next check sees the second folder's result alone.
    problems.clear();
    game::ValidateDrawingLevels(other.Path(), problems);
    EXPECT_TRUE(problems.empty());
    // Writing a level also creates the drawing folder, which turns the missing list from nothing
    // to check into a problem.
    Write(other, "drawing/levels/Good.json", GOOD_LEVEL);
    game::ValidateDrawingLevels(other.Path(), problems);
    EXPECT_EQ(problems,
              (std::vector<std::string>{"drawing/DrawingLevels.json: missing: the game loads it at start "
                                        "for the drawing levels"}));
}

TEST(ShippedDrawingLevelsTest, FiveOrMoreValidLevelsThatGetHarder)
{
    std::vector<std::string> problems;
    game::ValidateDrawingLevels(game::ShippedAssetDir(), problems);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
    const game::DrawingLevelList list = game::LoadDrawingLevels(game::ShippedDrawingDir());
    // Must stop the test on failure, because the code below indexes the list, down to levels[0].
    ASSERT_GE(list.levels.size(), 5u);
    // Harder: never fewer draw-blockers than the level before, and from the second level on the
    // straight line from the ball to the goal is not a way there.
    for (std::size_t i = 1; i < list.levels.size(); ++i)
    {
        const game::DrawingLevel& level = list.levels[i];
        EXPECT_GE(level.blockers.size(), list.levels[i - 1].blockers.size()) << level.name;
        // A straightened route of two points holds just the ball and the goal; a third point means
        // the line has to bend around something.
        EXPECT_GT(game::StraightenRoute(level, game::FindRoute(level)).size(), 2u) << level.name;
    }
    // The first level is the opposite case: its direct line must be open.
    EXPECT_EQ(game::StraightenRoute(list.levels[0], game::FindRoute(list.levels[0])).size(), 2u);
}

} // namespace DrawingLevelsTestLocal
