/*
 * Parses small play scripts, one timed action per line, and checks both the steps they become and
 * the messages for lines that are refused. Good scripts are compared field by field. Bad ones run
 * through a parameterised test that expects the line number first and then the reason. Some rules,
 * such as the window's size and the known key names, apply through ScriptLimits, so tests with and
 * without limits expect different results. The last test covers reading a script from disk.
 */
#include "engine/desktop/PlayScript.h"

#include "support/TempDir.h"

#include "support/ParamName.h"

#include <gtest/gtest.h>

using namespace engine::desktop;

namespace
{
TEST(PlayScript, ReadsEveryActionWithItsTimeAndLine)
{
    // The text mixes the layouts the parser must accept: comments on their own line and after an
    // action, blank lines, repeated spaces, a leading tab, a CRLF ending and a last line with no
    // newline.
    const engine::Result<PlayScript> r = ParsePlayScript("# a tap, a key and a picture\n"
                                                         "\n"
                                                         "at 0.5 down 100 200\n"
                                                         "at 0.5 move 110.5 220   # drag\n"
                                                         "at 1   up 120 230\n"
                                                         "\tat 1.25 key Escape\r\n"
                                                         "at 2 shot title-screen_1\n"
                                                         "at 3 quit");
    ASSERT_TRUE(r.Ok()) << r.Error();
    const auto& s = r.Value().steps;
    ASSERT_EQ(s.size(), 6u);
    EXPECT_EQ(s[0].verb, ScriptVerb::Down);
    EXPECT_EQ(s[0].time, 0.5);
    EXPECT_EQ(s[0].x, 100.0f);
    EXPECT_EQ(s[0].y, 200.0f);
    EXPECT_EQ(s[0].line, 3);
    EXPECT_EQ(s[1].verb, ScriptVerb::Move);
    EXPECT_EQ(s[1].x, 110.5f);
    EXPECT_EQ(s[2].verb, ScriptVerb::Up);
    EXPECT_EQ(s[3].verb, ScriptVerb::Key);
    // Also shows that the carriage return before the newline did not end up in the name.
    EXPECT_EQ(s[3].name, "Escape");
    EXPECT_EQ(s[3].line, 6);
    EXPECT_EQ(s[4].verb, ScriptVerb::Shot);
    EXPECT_EQ(s[4].name, "title-screen_1");
    EXPECT_EQ(s[5].verb, ScriptVerb::Quit);
    EXPECT_EQ(s[5].time, 3.0);
}

TEST(PlayScript, AnEmptyScriptIsFine)
{
    const engine::Result<PlayScript> r = ParsePlayScript("\n# nothing to do\n   \n");
    EXPECT_TRUE(r.Ok());
    EXPECT_TRUE(r.Value().steps.empty());
}

struct BadLine
{
    const char* text;
    // Counted from 1 within text. It is the line at fault, which for rules that look back is the
    // later one.
    int line;
    const char* reason; // part of the message
};

class PlayScriptRefuses : public ::testing::TestWithParam<BadLine>
{
};

TEST_P(PlayScriptRefuses, NamingTheLineAndTheReason)
{
    ScriptLimits limits;
    limits.windowWidth = 540;
    limits.windowHeight = 960;
    const engine::Result<PlayScript> r = ParsePlayScript(GetParam().text, limits);
    EXPECT_FALSE(r.Ok());
    EXPECT_NE(r.Error().find(GetParam().reason), std::string::npos) << r.Error();
    EXPECT_EQ(r.Error().rfind("line " + std::to_string(GetParam().line) + ": ", 0), 0u) << r.Error();
}

// Several cases sit on an edge. 1e999 overflows a double, x 540 is one past the last column of a
// 540 wide window, and "2O" ends in a letter. The up, down and time cases depend on what earlier
// lines did. GoogleTest needs unique names, so no two texts may reduce to the same ParamName.
INSTANTIATE_TEST_SUITE_P(
    BadLines, PlayScriptRefuses,
    ::testing::Values(
        BadLine{"after 1 quit", 1, "expected \"at SECONDS ACTION"},
        BadLine{"at 1", 1, "expected \"at SECONDS ACTION"},
        BadLine{"at soon quit", 1, "time \"soon\" is not a number"},
        BadLine{"at 1e999 quit", 1, "is not a number"}, BadLine{"at -1 quit", 1, "negative"},
        BadLine{"at 2 shot a\nat 1 quit", 2, "before the previous line's 2"},
        BadLine{"at 1 jump", 1, "unknown action \"jump\""}, BadLine{"at 1 down 10", 1, "down needs X Y"},
        BadLine{"at 1 down 10 20 30", 1, "down needs X Y"},
        BadLine{"at 1 down ten 20", 1, "x \"ten\" is not a number"},
        BadLine{"at 1 down 10 2O", 1, "y \"2O\" is not a number"},
        BadLine{"at 1 down 540 10", 1, "outside the window (540x960)"},
        BadLine{"at 1 down -1 10", 1, "outside the window"},
        BadLine{"at 1 move 10 10", 1, "move without a finger down"},
        BadLine{"at 1 down 1 1\nat 2 up 1 1\nat 3 up 1 1", 3, "up without a finger down"},
        BadLine{"at 1 down 1 1\n# again\nat 2 down 1 1", 3, "already down"},
        BadLine{"at 1 key", 1, "key needs one NAME"}, BadLine{"at 1 key a/b", 1, "unknown key \"a/b\""},
        BadLine{"at 1 shot", 1, "shot needs one NAME"},
        BadLine{"at 1 shot ../escape", 1, "picture name \"../escape\""},
        BadLine{"at 1 shot .hidden", 1, "picture name"}, BadLine{"at 1 quit now", 1, "quit takes nothing"}),
    [](const ::testing::TestParamInfo<BadLine>& info) { return tests::ParamName(info.param.text); });

TEST(PlayScript, AnUnknownKeyIsRefusedWithTheClosestAndAllTheKnownOnes)
{
    ScriptLimits limits;
    // The list has runs of different lengths so that the message's shortening shows: A to E and F1
    // to F4 are folded, while 1, 2, 3 are written out and F12 stands apart from its run.
    limits.keyNames = {"A",     "B",      "C",  "D",  "E",  "1",  "2",  "3",
                       "Space", "Escape", "F1", "F2", "F3", "F4", "F12"};
    EXPECT_TRUE(ParsePlayScript("at 1 key Space\nat 2 key escape", limits).Ok()) << "case does not matter";
    const struct
    {
        const char* line;
        const char* message;
    } cases[] = {
        {"at 1 key Spcae", "line 1: unknown key \"Spcae\" (did you mean Space?); the keys are the window "
                           "system's names, '_' for a space: A to E, 1, 2, 3, Space, Escape, F1 to F4, F12"},
        {"at 1 key Esc", "line 1: unknown key \"Esc\" (did you mean Escape?)"},
        {"at 1 key G", "line 1: unknown key \"G\"; the keys are"}, // not a slip for any one-letter key
        {"at 1 key Tilde", "line 1: unknown key \"Tilde\"; the keys are"},
    };
    for (const auto& c : cases)
    {
        const engine::Result<PlayScript> r = ParsePlayScript(c.line, limits);
        EXPECT_FALSE(r.Ok());
        // Compares the start of the message, so the shorter expectations need not repeat the list
        // of keys. For "G" and "Tilde" the text goes straight on to that list, which proves no
        // suggestion was made.
        EXPECT_EQ(r.Error().rfind(c.message, 0), 0u) << r.Error();
    }
}

TEST(PlayScript, WithoutLimitsAnyPointInFrontOfTheOriginIsFine)
{
    // With no window size given there is no upper bound, and the origin itself is accepted. Two
    // steps may also share one time.
    EXPECT_TRUE(ParsePlayScript("at 0 down 5000 9000\nat 0 up 0 0").Ok());
}

TEST(PlayScript, LoadsAFileOrSaysItCannot)
{
    tests::TempDir dir;
    const auto path = dir.WriteFile("play.txt", "at 0.1 shot a\nat 0.2 quit\n");
    const engine::Result<PlayScript> r = LoadPlayScript(path.string());
    ASSERT_TRUE(r.Ok()) << r.Error();
    EXPECT_EQ(r.Value().steps.size(), 2u);

    const engine::Result<PlayScript> missing = LoadPlayScript((dir / "missing.txt").string());
    EXPECT_FALSE(missing.Ok());
    // The failure concerns the file as a whole, so the message must not open with a line number.
    EXPECT_EQ(missing.Error().rfind("cannot read the script", 0), 0u)
        << "no line number: " << missing.Error();
}
} // namespace
