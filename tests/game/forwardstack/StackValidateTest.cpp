// Forward-stack level data refused with one exact line per problem (file, field, value), by the
// loader the game uses and by `tarvix validate`.
#include "game/forwardstack/StackLevelList.h"
#include "game/validate/ForwardStackValidate.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Names the single level file that StackProblems writes, so a case using this list gets no problem
// from the list itself.
constexpr const char* STACK_VALID_LIST = R"({"levelsToLoopFrom": 1, "levels": ["One"]})";
// Serves as the clean counterpart to the bad cases. The one node entry stands for three nodes, at
// 10, 12 and 14. Both obstacles fit the track: |2| + 1.5 = 3.5 is within the half width 4. The
// first leaves out its kind, which is allowed.
constexpr const char* STACK_VALID_LEVEL = R"({"length": 60, "halfWidth": 4, "speed": 5,
    "nodes": [{"at": 10, "x": 0, "count": 3, "spacing": 2}],
    "obstacles": [{"at": 30, "x": 2, "width": 3}, {"at": 45, "x": -2, "width": 3, "kind": "saw"}]})";

// One pair of list and level texts with the lines expected from them. A case normally keeps one of
// the two valid, so the problems can be traced to the other.
struct StackBadCase
{
    const char* name;
    std::string list;
    std::string level;
    std::vector<std::string> expected;
};

// Writes both texts into a fresh temporary folder, laid out as the validator expects, and returns
// what it reports. Whatever the list says, One is the only level file there, and that is how a
// case can name a missing level.
std::vector<std::string> StackProblems(const StackBadCase& bad)
{
    tests::TempDir dir;
    // The folders are made first, as the files below go into them.
    std::filesystem::create_directories(dir / "forwardstack" / "levels");
    dir.WriteFile("forwardstack/ForwardStackLevels.json", bad.list);
    dir.WriteFile("forwardstack/levels/One.json", bad.level);
    std::vector<std::string> problems;
    game::ValidateForwardStackLevels(dir.Path(), problems);
    return problems;
}

class StackValidateTest : public testing::TestWithParam<StackBadCase>
{
};
} // namespace

// Runs the valid level through both ways in: the folder validator, which must report nothing, and
// the loader for a single file, whose result is then inspected.
TEST(StackValidateCleanTest, AValidLevelLoadsWithItsRowOfNodesSpreadAlongTheSpline)
{
    EXPECT_TRUE(StackProblems({"valid", STACK_VALID_LIST, STACK_VALID_LEVEL, {}}).empty());
    tests::TempDir dir;
    // LoadStackLevel takes the path of one file, so no forwardstack folders and no list are needed
    // here.
    dir.WriteFile("One.json", STACK_VALID_LEVEL);
    std::vector<std::string> problems;
    const game::StackLevel level = game::LoadStackLevel(dir / "One.json", problems);
    EXPECT_TRUE(problems.empty());
    // Stops the test if the entry did not expand to three nodes, since nodes[2] is read next.
    ASSERT_EQ(level.nodes.size(), 3u);
    // The third node is two spacings past the first: 10 + 2 * 2 = 14.
    EXPECT_FLOAT_EQ(level.nodes[2].at, 14.0f);
    ASSERT_EQ(level.obstacles.size(), 2u);
    EXPECT_EQ(level.obstacles[1].kind, game::StackObstacleKind::Saw);
}

TEST_P(StackValidateTest, EachProblemIsOneLineNamingFileFieldAndValue)
{
    // The order counts too: in UnknownField the misspelt obstacle field must come before the
    // unknown top-level one, although the text has them the other way round.
    EXPECT_EQ(StackProblems(GetParam()), GetParam().expected);
}

// The rules apply to nodes after an entry is expanded, and to an item's edge as well as its
// centre. In OffTheTrackBeside the second node is at 50 + 20 = 70, past the finish at 60, yet it
// is reported under the entry's own field, nodes[0].at. A node reaches 0.5 to each side, so 3.75 +
// 0.5 = 4.25 is over the half width 4, as is 3 + 1.5 = 4.5 for the obstacle. Cases about a single
// fault leave out optional fields such as speed, kind and width to keep the texts short.
INSTANTIATE_TEST_SUITE_P(
    Cases, StackValidateTest,
    testing::Values(
        StackBadCase{"UnknownField",
                     STACK_VALID_LIST,
                     R"({"length": 60, "halfWidth": 4, "nodes": [], "colour": "red",
                         "obstacles": [{"at": 30, "x": 0, "widht": 3}]})",
                     {"forwardstack/levels/One.json: field \"obstacles[0].widht\": unknown field; known "
                      "fields: at, x, "
                      "width, kind",
                      "forwardstack/levels/One.json: field \"colour\": unknown field; known fields: length, "
                      "halfWidth, "
                      "speed, nodes, obstacles"}},
        StackBadCase{
            "OffTheSplineAlong",
            STACK_VALID_LIST,
            R"({"length": 60, "halfWidth": 4, "nodes": [{"at": -2, "x": 0}],
                         "obstacles": [{"at": 75, "x": 0}]})",
            {"forwardstack/levels/One.json: field \"nodes[0].at\": -2 is off the level spline, which runs "
             "from 0 to the finish at 60",
             "forwardstack/levels/One.json: field \"obstacles[0].at\": 75 is off the level spline, which "
             "runs "
             "from 0 to the finish at 60"}},
        StackBadCase{
            "OffTheTrackBeside",
            STACK_VALID_LIST,
            R"({"length": 60, "halfWidth": 4, "nodes": [{"at": 50, "x": 3.75, "count": 2, "spacing": 20}],
                         "obstacles": [{"at": 30, "x": -3, "width": 3}]})",
            {"forwardstack/levels/One.json: field \"nodes[0].at\": 70 is off the level spline, which runs "
             "from 0 to the finish at 60",
             "forwardstack/levels/One.json: field \"nodes[0].x\": 3.75 puts it off the track beside the "
             "level "
             "spline: |x| + 0.5 must stay within the half width 4",
             "forwardstack/levels/One.json: field \"obstacles[0].x\": -3 puts it off the track beside the "
             "level spline: |x| + 1.5 must stay within the half width 4"}},
        StackBadCase{
            "UnknownKindAndNoObstacle",
            STACK_VALID_LIST,
            R"({"length": 60, "halfWidth": 4, "nodes": [], "obstacles": [{"at": 30, "x": 0, "kind": "laser"}]})",
            {"forwardstack/levels/One.json: field \"obstacles[0].kind\": \"laser\" is no obstacle kind; the "
             "kinds are \"block\" (knocks nodes off) and \"saw\" (destroys them)"}},
        StackBadCase{
            "NothingToLoseTo",
            STACK_VALID_LIST,
            R"({"length": 60, "halfWidth": 4, "nodes": [], "obstacles": []})",
            {"forwardstack/levels/One.json: field \"obstacles\": is empty: a level needs at least one "
             "obstacle, or it cannot be lost"}},
        StackBadCase{
            "ListNamesNoFile",
            R"({"levelsToLoopFrom": 1, "levels": ["One", "Two"]})",
            STACK_VALID_LEVEL,
            {"forwardstack/ForwardStackLevels.json: field \"levels[1]\": \"Two\" names no level file "
             "(levels/Two.json)"}},
        StackBadCase{
            "LoopFromOutside",
            R"({"levelsToLoopFrom": 3, "levels": ["One"]})",
            STACK_VALID_LEVEL,
            {"forwardstack/ForwardStackLevels.json: field \"levelsToLoopFrom\": 3 is not a level of the list "
             "(1 to 1)"}},
        StackBadCase{"TrackTooNarrowForThrownNodes",
                     STACK_VALID_LIST,
                     R"({"length": 60, "halfWidth": 3, "nodes": [], "obstacles": [{"at": 30, "x": 0}]})",
                     {"forwardstack/levels/One.json: field \"halfWidth\": 3 is not between 3.5 and 20"}}),
    [](const testing::TestParamInfo<StackBadCase>& info) { return std::string(info.param.name); });
