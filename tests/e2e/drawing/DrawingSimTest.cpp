// `tarvix sim --mode drawing` over every shipped level: the winning player wins each, the losing
// player loses each to a fall, and the monkey ends each (won or lost, never stuck) in time.
#include "game/drawing/DrawingLevel.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace DrawingSimTestLocal
{
int RunDrawingSim(const std::string& args, std::vector<nlohmann::json>& lines)
{
    std::string out;
    const int code =
        tests::RunCommand(tests::TarvixCommand("sim --mode drawing " + args) + " 2>/dev/null", out);
    const std::vector<nlohmann::json> read = tests::JsonLines<nlohmann::json>(out);
    lines.insert(lines.end(), read.begin(), read.end()); // a run's lines follow the earlier runs'

    return code;
}

int ShippedLevels()
{
    return static_cast<int>(game::LoadDrawingLevels(game::ShippedDrawingDir()).levels.size());
}

TEST(DrawingSimTest, TheWinningPlayerWinsEveryShippedLevelInTurn)
{
    const int levels = ShippedLevels();
    ASSERT_GE(levels, 5);
    std::vector<nlohmann::json> lines;
    ASSERT_EQ(RunDrawingSim("--bot win --levels " + std::to_string(levels), lines), 0);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(levels));
    for (int i = 0; i < levels; ++i)
    {
        const nlohmann::json& line = lines[static_cast<std::size_t>(i)];
        EXPECT_EQ(line["level"], i + 1);
        EXPECT_EQ(line["outcome"], "won") << line.dump();
        EXPECT_GT(line["stroke"].get<double>(), 3.0);
        EXPECT_GT(line["tube"].get<double>(), 3.0);
        EXPECT_EQ(line["blocked"], false);
        EXPECT_EQ(line["reward"], 15);
    }
}

TEST(DrawingSimTest, TheLosingPlayerLosesEveryLevelToAFall)
{
    tests::TempDir save;
    std::vector<nlohmann::json> lines;
    // Each shipped level in turn: the record is set to it before each run.
    for (int level = 1; level <= ShippedLevels(); ++level)
    {
        save.WriteFile(
            "gameData.json",
            nlohmann::json{{"DRAWING_CONTROLLER_PAYLOAD_KEY", {{"CurrentLevelNumber", level}}}}.dump());
        ASSERT_EQ(RunDrawingSim("--bot lose --levels 1 --save-dir " + save.Path().string(), lines), 0);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(level));
        EXPECT_EQ(lines.back()["level"], level);
        EXPECT_EQ(lines.back()["outcome"], "lost") << lines.back().dump();
        EXPECT_EQ(lines.back()["cause"], "The ball fell");
    }
}

TEST(DrawingSimTest, TheMonkeyEndsEveryLevelInTime)
{
    for (const char* seed : {"1", "7"})
    {
        std::vector<nlohmann::json> lines;
        EXPECT_EQ(RunDrawingSim(std::string("--bot monkey --levels 8 --seed ") + seed, lines), 0);
        ASSERT_EQ(lines.size(), 8u);
        for (const nlohmann::json& line : lines)
            EXPECT_NE(line["outcome"], "stuck") << line.dump();
    }
}

} // namespace DrawingSimTestLocal
