// The built `tarvix sim` over data folders that fail it: a disk that is full or read-only gives its
// own exit code and a reason on stderr; a damaged analytics log is set aside and no earlier
// session's events are reported.
#include "support/PlaySupport.h"
#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct SimRun
{
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `shell` (a command line naming the built binary as $TARVIX); stderr goes to a file.
SimRun RunShell(const std::string& shell, const tests::TempDir& scratch)
{
    const std::filesystem::path errFile = scratch / "stderr.txt";
    const std::string command = "TARVIX='" + std::string(TARVIX_BINARY_DIR) + "/bin/tarvix' sh -c '" + shell +
                                "' 2>'" + errFile.string() + "'";
    SimRun run;
    run.exitCode = tests::RunCommand(command, run.out);
    std::ifstream err(errFile);
    run.err.assign(std::istreambuf_iterator<char>(err), {});
    return run;
}

std::vector<nlohmann::json> LevelLines(const std::string& out)
{
    return tests::JsonLines<nlohmann::json>(out);
}

// A private mount namespace lets the test mount a small file system without privileges.
bool CanMountPrivately()
{
    return std::system("unshare -rm true > /dev/null 2>&1") == 0;
}
} // namespace

TEST(SimStoresTest, LevelsWonOnADiskThatTakesNoWritesExitWithThreeAndSayWhy)
{
    if (!CanMountPrivately())
        GTEST_SKIP() << "no private mount namespaces here (unshare -rm)";
    struct DiskCase
    {
        const char* name;
        const char* prepare; // run in the namespace, with the folder mounted at $D
        const char* reason;
    };
    const DiskCase cases[] = {
        {"full", "head -c 70000 /dev/zero > $D/filler 2>/dev/null", "No space left on device"},
        {"read-only", "mount -o remount,ro $D", "Read-only file system"},
    };
    for (const DiskCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        tests::TempDir scratch;
        const std::filesystem::path folder = scratch / "data";
        std::filesystem::create_directories(folder);
        const SimRun run = RunShell("D=" + folder.string() + "; mount -t tmpfs -o size=64k none $D && " +
                                        c.prepare + "; \"$TARVIX\" sim --levels 2 --save-dir $D",
                                    scratch);
        EXPECT_EQ(run.exitCode, 3) << run.err;
        const std::vector<nlohmann::json> lines = LevelLines(run.out);
        ASSERT_EQ(lines.size(), 2u) << "the levels are still played and reported";
        EXPECT_EQ(lines[1]["outcome"], "won");
        EXPECT_NE(run.err.find("tarvix sim: progress was not saved"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
    }
}

TEST(SimStoresTest, ARunWhoseSavesAllWentThroughExitsWithZero)
{
    tests::TempDir scratch;
    const SimRun run =
        RunShell("\"$TARVIX\" sim --levels 1 --save-dir " + (scratch / "data").string(), scratch);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("not saved"), std::string::npos) << run.err;
}

TEST(SimStoresTest, ADamagedEventLogIsSetAsideAndOnlyTheNewLevelsEventsAreReported)
{
    tests::TempDir scratch;
    const std::filesystem::path folder = scratch / "data";
    const std::string sim = "\"$TARVIX\" sim --save-dir " + folder.string() + " --levels ";
    ASSERT_EQ(RunShell(sim + "6", scratch).exitCode, 0);
    const std::filesystem::path log = folder / "events.db";
    ASSERT_GT(e2e::ReadEventLog(log).size(), 12u);
    // Cut short as a full disk or a killed copy would leave it.
    std::filesystem::resize_file(log, std::filesystem::file_size(log) / 2);

    const SimRun run = RunShell(sim + "1", scratch);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<nlohmann::json> lines = LevelLines(run.out);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["level"], 7);
    EXPECT_EQ(lines[0]["events"], nlohmann::json({"progression_start:Level-7", "progression_complete:Level-8",
                                                  "app_event:fb_mobile_level_achieved"}));
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        aside += entry.path().filename().string().rfind("events.db.corrupt-", 0) == 0;
    EXPECT_EQ(aside, 1);
    EXPECT_TRUE(e2e::HasRow(e2e::ReadEventLog(log), "progression_start", "Level-7"));
    EXPECT_FALSE(e2e::HasRow(e2e::ReadEventLog(log), "progression_start", "Level-1"));
}
