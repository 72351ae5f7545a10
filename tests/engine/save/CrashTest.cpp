// Kills a process in the middle of committing its save, hundreds of times, and checks after every kill
// that the file on disk is a whole save holding the last commit the process saw succeed.
#include "engine/core/AtomicFile.h"
#include "engine/save/SaveStore.h"
#include "engine/save/SaveStoreTyped.h"
#include "support/ReadBack.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <iostream>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
constexpr int KILLS = 250;
// Large enough that a commit takes real time, so kills land inside writes and flushes.
constexpr std::size_t PAYLOAD_BYTES = 50 * 1024;
constexpr int MIN_DELAY_US = 300;
// Raised to two commits' time where commits are slower (sanitizer builds), so kills still land in them,
// but never past the cap, so a busy disk during calibration cannot stretch the test.
constexpr int MAX_DELAY_US = 5000;
constexpr int MAX_DELAY_CAP_US = 30000;

// The child: reopen the save and report the counter it holds (the parent starts its clock on that), then
// commit an increasing counter forever, reporting each one on `fd` only after its Commit has returned
// successfully, each followed by a commit with nothing changed, as the game makes them. Never returns;
// exits with a code if the save is bad.
[[noreturn]] void CommitForever(const std::filesystem::path& path, int fd)
{
    engine::SaveStore store;
    if (store.Open(path).status != engine::StoreOpenStatus::Loaded)
        ::_exit(2);
    std::int64_t counter = engine::save::Get<std::int64_t>(store, "counter", -1);
    if (counter < 0)
        ::_exit(3);
    for (;;)
    {
        if (::write(fd, &counter, sizeof counter) != static_cast<ssize_t>(sizeof counter))
            ::_exit(5);
        ++counter;
        engine::save::Set(store, "counter", counter);
        if (!store.Commit().Ok() || !store.Commit().Ok())
            ::_exit(4);
    }
}

bool ReadRecord(int fd, std::int64_t& record)
{
    return ::read(fd, &record, sizeof record) == static_cast<ssize_t>(sizeof record);
}

// The last counter reported on the pipe, or `fallback` if none was. The writer is dead, so this ends.
std::int64_t LastReported(int fd, std::int64_t fallback)
{
    std::int64_t value = fallback;
    std::int64_t record = 0;
    // Records are 8 bytes, below the pipe's atomic write size, so they arrive whole.
    while (ReadRecord(fd, record))
        value = record;
    return value;
}

TEST(CrashTest, KilledMidCommitLeavesTheLastCommittedSave)
{
    tests::TempDir dir;
    const auto path = dir / "save.json";
    const std::string payload(PAYLOAD_BYTES, 'p');
    int maxDelayUs = MAX_DELAY_US;
    {
        engine::SaveStore store;
        store.Open(path);
        engine::save::Set(store, "counter", std::int64_t{0});
        engine::save::Set(store, "payload", payload);
        const auto before = std::chrono::steady_clock::now();
        for (int i = 0; i < 3; ++i)
        {
            engine::save::Set(store, "counter", std::int64_t{i % 2}); // changed, so each one writes
            ASSERT_TRUE(store.Commit().Ok());
        }
        const auto commitUs =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before)
                .count() /
            3;
        maxDelayUs = std::clamp(static_cast<int>(2 * commitUs), MAX_DELAY_US, MAX_DELAY_CAP_US);
    }

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(MIN_DELAY_US, maxDelayUs);

    std::int64_t committed = 0; // the counter in the file before each round
    int killsMidWrite = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < KILLS; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(fds[0]);
            CommitForever(path, fds[1]);
        }
        ::close(fds[1]);
        // Time the kill from when the child is committing, not from the fork: under a sanitizer, forking
        // and opening alone can take longer than the longest delay.
        std::int64_t ready = -1;
        ASSERT_TRUE(ReadRecord(fds[0], ready)) << "the child could not open the save";
        ASSERT_EQ(ready, committed);
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with code " << WEXITSTATUS(status);
        const std::int64_t reported = LastReported(fds[0], committed);
        ::close(fds[0]);
        if (std::filesystem::exists(dir / "save.json.tmp"))
            ++killsMidWrite;

        const std::optional<std::string> text = tests::ReadBack(path);
        ASSERT_TRUE(text && !text->empty());
        const nlohmann::json save = nlohmann::json::parse(*text, nullptr, false);
        ASSERT_FALSE(save.is_discarded()) << "not JSON after a kill";
        ASSERT_TRUE(save.contains("counter") && save["counter"].is_number_integer());
        const std::int64_t counter = save["counter"].get<std::int64_t>();
        // At most one commit can have finished without being reported: the kill fell between the two.
        ASSERT_GE(counter, reported);
        ASSERT_LE(counter, reported + 1);
        ASSERT_EQ(save.value("payload", std::string()), payload);
        committed = counter;
    }
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "[ crash    ] " << KILLS << " kills " << MIN_DELAY_US << "-" << maxDelayUs
              << " us after start, " << seconds << " s, " << committed << " commits, " << killsMidWrite
              << " kills inside a write\n";

    // The test only means something if commits happened and kills hit the window between create and rename.
    EXPECT_GT(committed, 0);
    EXPECT_GT(killsMidWrite, 0);
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        EXPECT_EQ(entry.path().string().find(".corrupt-"), std::string::npos)
            << "set aside: " << entry.path();
}

} // namespace
