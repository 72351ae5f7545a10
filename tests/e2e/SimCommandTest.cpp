// The built `tarvix sim` command: one JSON line per level, runs that go on from the stored record,
// and the exit code for arguments it cannot play.
#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Runs the built command; returns its exit code and standard output (and standard error, when
// asked for, after it).
int RunTarvix(const std::string& args, std::string& out, bool withErrors = false)
{
    return tests::RunCommand(tests::TarvixCommand(args) + (withErrors ? " 2>&1" : " 2>/dev/null"), out);
}

std::vector<nlohmann::ordered_json> Lines(const std::string& out)
{
    return tests::JsonLines<nlohmann::ordered_json>(out);
}

std::vector<std::string> Keys(const nlohmann::ordered_json& line)
{
    std::vector<std::string> keys;
    for (auto it = line.begin(); it != line.end(); ++it)
        keys.push_back(it.key());
    return keys;
}
} // namespace

TEST(SimCommandTest, ASecondRunGoesOnWhereTheFirstStopped)
{
    tests::TempDir dir;
    std::string out;
    // Without --mode the scene's own mode is played: slash.
    ASSERT_EQ(RunTarvix("sim --levels 3 --bot win --save-dir " + dir.Path().string(), out), 0);
    const std::vector<nlohmann::ordered_json> first = Lines(out);
    ASSERT_EQ(first.size(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        EXPECT_EQ(Keys(first[i]),
                  (std::vector<std::string>{"level", "outcome", "frames", "coins", "reward", "multiplier",
                                            "enemies", "killed", "areas", "events"}));
        EXPECT_EQ(first[i]["level"], i + 1);
        EXPECT_EQ(first[i]["outcome"], "won");
        EXPECT_GT(first[i]["enemies"], 0);
        EXPECT_EQ(first[i]["killed"], first[i]["enemies"]);
        EXPECT_GT(first[i]["areas"], 0);
    }
    EXPECT_EQ(first[0]["events"],
              nlohmann::ordered_json({"progression_start:Level-1", "progression_complete:Level-2",
                                      "app_event:fb_mobile_level_achieved"}));

    ASSERT_EQ(RunTarvix("sim --mode slash --levels 1 --bot lose --save-dir " + dir.Path().string(), out), 0);
    const std::vector<nlohmann::ordered_json> second = Lines(out);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["level"], 4);
    EXPECT_EQ(second[0]["outcome"], "lost");
    EXPECT_LT(second[0]["killed"], second[0]["enemies"]);
    EXPECT_EQ(second[0]["coins"], first[2]["coins"]);
}

// Each won level pays what the meter's arithmetic says: the base reward (10 and 2 per enemy cut
// down) times the multiplier it was credited at, the multiplied one only when an ad was watched.
TEST(SimCommandTest, EveryWonLevelIsPaidTheMetersArithmeticWhateverTheAdsDo)
{
    for (const char* ads : {"fill", "nofill", "fail"})
    {
        SCOPED_TRACE(ads);
        std::string out;
        ASSERT_EQ(RunTarvix(std::string("sim --levels 4 --bot win --ads ") + ads, out), 0);
        const std::vector<nlohmann::ordered_json> lines = Lines(out);
        ASSERT_EQ(lines.size(), 4u);
        int balance = 0;
        for (const auto& line : lines)
        {
            ASSERT_EQ(line["outcome"], "won");
            const int multiplier = line["multiplier"];
            if (std::string(ads) == "fill")
                EXPECT_GT(multiplier, 1) << "the bot watched the ad for a multiplier";
            else
                EXPECT_EQ(multiplier, 1) << "no ad watched: the base reward";
            EXPECT_EQ(line["reward"], (10 + 2 * line["killed"].get<int>()) * multiplier);
            balance += line["reward"].get<int>();
            EXPECT_EQ(line["coins"], balance) << "credited once, nothing else";
        }
    }
}

TEST(SimCommandTest, BadArgumentsExitWithTwo)
{
    std::string out;
    for (const char* args : {"sim --levels 0", "sim --bot maybe", "sim --scene Nowhere", "sim --scene 0",
                             "sim --mode tap", "sim --wat", "frobnicate"})
        EXPECT_EQ(RunTarvix(args, out), 2) << args;
}

TEST(SimCommandTest, AnUnknownModeIsNamedWithTheKnownOnes)
{
    std::string out;
    ASSERT_EQ(RunTarvix("sim --mode tap", out, true), 2);
    EXPECT_NE(out.find("unknown mode \"tap\""), std::string::npos) << out;
    EXPECT_NE(out.find("slash"), std::string::npos) << out;
}

TEST(SimCommandTest, TheMonkeyPlaysAndARunWithoutASaveFolderSaysItKeepsNothing)
{
    std::string out;
    ASSERT_EQ(RunTarvix("sim --levels 2 --bot monkey --seed 5", out, true), 0) << out;
    EXPECT_NE(out.find("no --save-dir given"), std::string::npos) << out;
    std::istringstream in(out);
    int levels = 0;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line.front() == '{')
        {
            const nlohmann::ordered_json level = nlohmann::ordered_json::parse(line);
            EXPECT_TRUE(level["outcome"] == "won" || level["outcome"] == "lost") << line;
            ++levels;
        }
    EXPECT_EQ(levels, 2);
}
