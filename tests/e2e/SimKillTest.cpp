// The built `tarvix sim` killed at random moments, again and again on the same save folder. After every
// kill the stored level is never behind the last level line the killed process printed (a won level n
// stores n + 1, a lost one n), the save file always loads, and the stored coins agree with the stored level:
// they are what the printed lines say, give or take the one level that was being finished when the kill came.
// TARVIX_KILLS sets the number of kills (bench/sim_kills.sh runs 1,000).
#include "engine/core/StoredSettings.h"
#include "engine/save/SaveStore.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <poll.h>
#include <random>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{
constexpr int DEFAULT_KILLS = 30;
// A level pays its base plus a bonus per enemy: far less than this.
constexpr int MAX_ONE_LEVEL_PAYOUT = 1000;

struct KilledRun
{
    std::vector<nlohmann::json> lines; // complete lines printed before the kill
    int status = 0;                    // as waitpid gives it
};

// Starts the sim on `dir`, sends it `signal` after `delay` (or, with `afterFirstLine`, as soon as it has
// printed a level line, waiting at most `delay`), returns what it printed and flushed.
KilledRun RunAndKill(const std::filesystem::path& dir, std::chrono::milliseconds delay, int seed,
                     int signal = SIGKILL, bool afterFirstLine = false)
{
    int out[2];
    if (::pipe(out) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::dup2(out[1], STDOUT_FILENO);
        const int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        const std::string binary = std::string(TARVIX_BINARY_DIR) + "/bin/tarvix";
        const std::string saveDir = dir.string();
        const std::string seedText = std::to_string(seed);
        ::execl(binary.c_str(), binary.c_str(), "sim", "--levels", "100000", "--bot", "win", "--save-dir",
                saveDir.c_str(), "--seed", seedText.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(out[1]);
    std::string text;
    char buffer[4096];
    const auto deadline = std::chrono::steady_clock::now() + delay;
    for (;;)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        pollfd waiting{out[0], POLLIN, 0};
        if (::poll(&waiting, 1, static_cast<int>(left.count())) <= 0)
            continue;
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
        if (afterFirstLine && text.find('\n') != std::string::npos)
            break;
    }
    ::kill(child, signal);
    int status = 0;
    ::waitpid(child, &status, 0);
    // What it wrote before dying is still in the pipe.
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(out[0]);

    KilledRun run;
    run.status = status;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        run.lines.push_back(nlohmann::json::parse(text.substr(start, end - start)));
    return run;
}

struct Stored
{
    bool loaded = true; // false: the save file was refused
    int level = 1;
    int coins = 0;
};

Stored ReadStored(const std::filesystem::path& dir)
{
    Stored stored;
    engine::SaveStore save;
    const engine::StoreOpenResult opened = save.Open(dir / "gameData.json");
    stored.loaded = opened.status != engine::StoreOpenStatus::Recovered;
    if (const nlohmann::json* record = save.GetJson("DEFAULT_HC_CONTROLLER_PAYLOAD_KEY"))
        stored.level = record->at("CurrentLevelNumber").get<int>();
    engine::StoredSettings settings;
    stored.loaded =
        stored.loaded && settings.Open(dir / "settings.json").status != engine::StoreOpenStatus::Recovered;
    stored.coins = settings.GetInt("KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_Coin", 0);
    return stored;
}

int Kills()
{
    const char* text = std::getenv("TARVIX_KILLS");
    return text && std::atoi(text) > 0 ? std::atoi(text) : DEFAULT_KILLS;
}
} // namespace

TEST(SimKillTest, AfterEveryKillTheStoredLevelIsNeverBehindThePrintedOneAndCoinsAgree)
{
    tests::TempDir dir;
    const int kills = Kills();
    std::mt19937 random(20261225);
    // From before the first level is ready to a few levels in.
    std::uniform_int_distribution<int> delayMs(30, 700);
    Stored before = ReadStored(dir.Path());
    int levelsLost = 0;
    int printed = 0;
    int inFlight = 0; // kills that fell while a won level was being written
    for (int kill = 0; kill < kills; ++kill)
    {
        const int delay = delayMs(random);
        SCOPED_TRACE("kill " + std::to_string(kill + 1) + " after " + std::to_string(delay) + " ms");
        const KilledRun run = RunAndKill(dir.Path(), std::chrono::milliseconds(delay), kill);
        const Stored after = ReadStored(dir.Path());
        ASSERT_TRUE(after.loaded) << "a save or settings file did not load after a kill";

        // The state the printed lines vouch for: level and coins after the last printed level.
        int expectedLevel = before.level;
        int expectedCoins = before.coins;
        for (const nlohmann::json& line : run.lines)
        {
            ASSERT_EQ(line["level"], expectedLevel) << line.dump();
            // The win bot wins nearly always; a lost level is played again.
            if (line["outcome"] == "won")
                expectedLevel = line["level"].get<int>() + 1;
            expectedCoins = line["coins"].get<int>();
        }
        printed += static_cast<int>(run.lines.size());
        levelsLost += std::max(0, expectedLevel - after.level);
        EXPECT_GE(after.level, expectedLevel) << "behind the last printed level";
        EXPECT_GE(after.coins, expectedCoins) << "coins behind the last printed line";
        // At most the one level after the printed ones can have reached the disk, in part or whole.
        EXPECT_LE(after.level, expectedLevel + 1);
        EXPECT_LE(after.coins, expectedCoins + MAX_ONE_LEVEL_PAYOUT);
        const bool levelAhead = after.level == expectedLevel + 1;
        const bool coinsAhead = after.coins > expectedCoins;
        if (levelAhead || coinsAhead)
            ++inFlight;
        if (levelAhead != coinsAhead)
            std::cout << "[ kills    ] kill " << kill + 1
                      << " fell between the level and the coin write: level " << after.level << ", coins "
                      << after.coins << "\n";
        before = after;
    }
    std::cout << "[ kills    ] " << kills << " kills, " << printed << " levels printed, " << levelsLost
              << " levels lost, " << inFlight << " kills during a level's writes; stored level "
              << before.level << ", coins " << before.coins << "\n";
    EXPECT_EQ(levelsLost, 0);
    EXPECT_GT(before.level, 1) << "no level was ever finished: the delays are too short to test anything";
}

// SIGTERM and SIGINT are not a kill: the sim closes its session as a phone would (the save written on
// focus loss) and then ends by the same signal.
TEST(SimKillTest, SigtermAndSigintCloseTheSessionAndEndByTheSignal)
{
    for (const int signal : {SIGTERM, SIGINT})
    {
        SCOPED_TRACE(signal == SIGTERM ? "SIGTERM" : "SIGINT");
        tests::TempDir dir;
        // Signalled once a level is printed, so a slow (sanitized) build has a level to keep.
        const KilledRun run = RunAndKill(dir.Path(), std::chrono::milliseconds(60000), 1, signal, true);
        ASSERT_TRUE(WIFSIGNALED(run.status)) << "it ended by itself with code " << WEXITSTATUS(run.status);
        EXPECT_EQ(WTERMSIG(run.status), signal);
        ASSERT_FALSE(run.lines.empty()) << "no level in 60 s";
        const Stored after = ReadStored(dir.Path());
        ASSERT_TRUE(after.loaded);
        const nlohmann::json& last = run.lines.back();
        EXPECT_GE(after.level, last["level"].get<int>() + (last["outcome"] == "won" ? 1 : 0));
        EXPECT_GE(after.coins, last["coins"].get<int>());
    }
}
