// The built `tarvix sim` started on save folders that once crashed, hung or misled the game: each starts,
// plays its level from the defaults of what was bad, keeps the bad file aside, and saves again; nothing
// outside the folder is touched.
#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>

namespace
{
// Runs the sim for one won level on `dir`; returns its exit code and its one line (null if none).
int PlayOneLevel(const std::filesystem::path& dir, nlohmann::json& line)
{
    std::string out;
    const int code = tests::RunCommand(
        "timeout 60 " + tests::TarvixCommand("sim --levels 1 --bot win --save-dir " + dir.string()) +
            " 2>/dev/null",
        out);
    line = out.empty() ? nlohmann::json() : nlohmann::json::parse(out.substr(0, out.find('\n')));
    return code;
}

std::string Text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

int Kept(const std::filesystem::path& dir, const std::string& name)
{
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        kept += entry.path().filename().string().rfind(name + ".corrupt-", 0) == 0;
    return kept;
}

struct BadStart
{
    const char* name;
    std::function<void(const tests::TempDir& dir, const tests::TempDir& outside)> plant;
    const char* keptAside; // the file moved aside, or "" when nothing is bad to read
    int level;             // the level the run plays
};
} // namespace

TEST(BadSaveStartTest, EveryBadSaveFolderStartsPlaysAndSavesAgain)
{
    const std::string save = "gameData.json";
    const std::string settings = "settings.json";
    auto level = [](const std::string& number)
    {
        return R"({"DEFAULT_HC_CONTROLLER_PAYLOAD_KEY":{"CurrentLevelNumber":)" + number +
               R"(},"Dummy":"Dummy"})";
    };
    const BadStart cases[] = {
        {"level 0", [&](const auto& d, const auto&) { d.WriteFile(save, level("0")); }, "gameData.json", 1},
        {"level past int", [&](const auto& d, const auto&) { d.WriteFile(save, level("2147483648")); },
         "gameData.json", 1},
        {"level 1e400", [&](const auto& d, const auto&) { d.WriteFile(save, level("1e400")); },
         "gameData.json", 1},
        {"the last level", [&](const auto& d, const auto&) { d.WriteFile(save, level("2147483647")); }, "",
         2147483647},
        {"settings 1e400",
         [&](const auto& d, const auto&)
         { d.WriteFile(settings, R"({"floats":{"x":1e400},"ints":{},"strings":{}})"); },
         "settings.json", 1},
        {"negative coins",
         [&](const auto& d, const auto&)
         { d.WriteFile(settings, R"({"ints":{"KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_Coin":-500}})"); },
         "settings.json", 1},
        {"save a link to /dev/zero",
         [&](const auto& d, const auto&) { std::filesystem::create_symlink("/dev/zero", d / save); },
         "gameData.json", 1},
        {"save a FIFO", [&](const auto& d, const auto&) { ::mkfifo((d / save).c_str(), 0600); },
         "gameData.json", 1},
        {"save a link to a file outside",
         [&](const auto& d, const auto& o)
         { std::filesystem::create_symlink(o.WriteFile("elsewhere.json", level("5")), d / save); },
         "gameData.json", 1},
        {"links at the temporary names",
         [&](const auto& d, const auto& o)
         {
             std::filesystem::create_symlink(o.WriteFile("victim.json", "not yours"),
                                             d / (settings + ".tmp"));
             std::filesystem::create_symlink(o / "victim.json", d / (save + ".tmp"));
         },
         "", 1},
        {"folders at the temporary names",
         [&](const auto& d, const auto&)
         {
             std::filesystem::create_directories(d / (save + ".tmp") / "x");
             std::filesystem::create_directories(d / (settings + ".tmp") / "x");
         },
         "", 1},
    };
    for (const BadStart& c : cases)
    {
        SCOPED_TRACE(c.name);
        tests::TempDir dir;
        tests::TempDir outside;
        c.plant(dir, outside);
        const std::string outsideBefore =
            std::filesystem::exists(outside / "elsewhere.json") ? Text(outside / "elsewhere.json") : "";

        nlohmann::json line;
        ASSERT_EQ(PlayOneLevel(dir.Path(), line), 0);
        ASSERT_FALSE(line.is_null());
        EXPECT_EQ(line["level"], c.level);
        ASSERT_EQ(line["outcome"], "won");
        EXPECT_GE(line["coins"], 10); // paid from 0, never from a bad balance
        if (*c.keptAside)
        {
            EXPECT_EQ(Kept(dir.Path(), c.keptAside), 1);
        }

        // Saved again, as regular files, holding the won level.
        for (const std::string& name : {save, settings})
            EXPECT_EQ(std::filesystem::symlink_status(dir / name).type(), std::filesystem::file_type::regular)
                << name;
        const nlohmann::json stored = nlohmann::json::parse(Text(dir / save));
        const int next = c.level == 2147483647 ? c.level : c.level + 1;
        EXPECT_EQ(stored["DEFAULT_HC_CONTROLLER_PAYLOAD_KEY"]["CurrentLevelNumber"], next);
        // Nothing outside the folder was written.
        if (std::filesystem::exists(outside / "victim.json"))
        {
            EXPECT_EQ(Text(outside / "victim.json"), "not yours");
        }
        if (!outsideBefore.empty())
        {
            EXPECT_EQ(Text(outside / "elsewhere.json"), outsideBefore);
        }
    }
}
