// Every system call of a commit fails in turn, with no space left and with an I/O error, and writes come
// up short, under each store the game writes: the save file, the stored settings and the event log.
// After each failure the old file is untouched, the failure is logged and returned, and the next commit
// goes through.
#include "engine/analytics/SqliteEventLog.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "engine/save/SaveStore.h"
#include "engine/save/SaveStoreTyped.h"
#include "support/FaultyFileCalls.h"
#include "support/ReadBack.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iostream>
#include <memory>

namespace
{
using engine::LogLevel;
using testing::HasSubstr;

// One store as the tests drive it: a number to keep, a commit, and the number a fresh start reads.
class FaultStore
{
public:
    virtual ~FaultStore() = default;
    // Changes the value in memory only; the file follows at Commit, so a test can prepare a change
    // before it arms a fault.
    virtual void Set(int value) = 0;
    virtual engine::Status Commit() = 0;
    // What a new session reads from the file.
    virtual int ReadFresh() const = 0;
};

// The constructor opens the path before any fault is armed. On a new folder there is no file yet,
// so the status is dropped and the first commit creates it.
class FaultSaveStore final : public FaultStore
{
public:
    explicit FaultSaveStore(std::filesystem::path path) : m_Path(std::move(path))
    {
        (void)m_Store.Open(m_Path);
    }
    void Set(int value) override { engine::save::Set(m_Store, "level", value); }
    engine::Status Commit() override { return m_Store.Commit(); }
    int ReadFresh() const override
    {
        // A second store on the same path, so the value comes from the file and not from what
        // m_Store holds in memory.
        engine::SaveStore fresh;
        (void)fresh.Open(m_Path);
        // The tests store only positive numbers, so -1 can only mean that the value was not found.
        return engine::save::Get(fresh, "level", -1);
    }

private:
    std::filesystem::path m_Path;
    engine::SaveStore m_Store;
};

// The same adapter over StoredSettings: Save takes the part of Commit, and the number is kept
// under another key.
class FaultSettings final : public FaultStore
{
public:
    explicit FaultSettings(std::filesystem::path path) : m_Path(std::move(path))
    {
        (void)m_Settings.Open(m_Path);
    }
    void Set(int value) override { m_Settings.SetInt("coins", value); }
    engine::Status Commit() override { return m_Settings.Save(); }
    int ReadFresh() const override
    {
        engine::StoredSettings fresh;
        (void)fresh.Open(m_Path);
        return fresh.GetInt("coins", -1);
    }

private:
    std::filesystem::path m_Path;
    engine::StoredSettings m_Settings;
};

struct StoreKind
{
    // Becomes the suffix of the test's name, so it may hold only characters googletest accepts
    // there: letters, digits and underscores.
    const char* name;
    // A bare file name without folders, because Entries() is compared with it directly.
    const char* file;
    std::function<std::unique_ptr<FaultStore>(const std::filesystem::path&)> make;
};

class FileFaultTest : public testing::TestWithParam<StoreKind>
{
protected:
    // The order of these three members matters: the path needs the folder and the store needs the
    // path. Destruction runs backwards, so the store is gone before its folder.
    tests::TempDir m_Dir;
    std::filesystem::path m_Path = m_Dir / GetParam().file;
    std::unique_ptr<FaultStore> m_Store = GetParam().make(m_Path);

    // Only the target (no temporary file left behind) in the folder.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Dir.Path()))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

TEST_P(FileFaultTest, EveryCallOfACommitFailsInTurnAndTheNextCommitGoesThrough)
{
    m_Store->Set(1);
    ASSERT_TRUE(m_Store->Commit().Ok());
    const std::optional<std::string> oldBytes = tests::ReadBack(m_Path);

    // Created after the first commit, so the recorded list holds the calls of the second commit
    // alone.
    tests::FaultyFileCalls calls;
    m_Store->Set(2);
    ASSERT_TRUE(m_Store->Commit().Ok());
    const std::vector<std::string> commit = calls.Calls();
    // Pins the exact sequence, because the loop below uses these names to decide what each failure
    // should leave behind.
    ASSERT_THAT(commit, testing::ElementsAre("open", "write", "fsync", "close", "rename", "open directory",
                                             "fsync directory", "close directory"));
    const std::optional<std::string> newBytes = tests::ReadBack(m_Path);

    // Two errors times eight calls make 16 injections.
    int injected = 0;
    for (const int error : {ENOSPC, EIO})
        for (std::size_t i = 0; i < commit.size(); ++i)
        {
            SCOPED_TRACE(commit[i] + " fails with " + std::strerror(error));
            // Each round starts again from a file holding 1. The comparison with oldBytes also
            // requires that equal values give identical bytes.
            m_Store->Set(1);
            ASSERT_TRUE(m_Store->Commit().Ok());
            ASSERT_EQ(tests::ReadBack(m_Path), oldBytes);

            m_Store->Set(2);
            // Counting restarts here, after the commit that restored the old value. FailCall
            // counts from 1, so i = 0 fails "open".
            calls.Reset();
            calls.FailCall(static_cast<int>(i) + 1, error);
            engine::LogCapture log;
            const engine::Status result = m_Store->Commit();
            ++injected;
            // A failed commit has to remove its temporary file as well, whichever call failed.
            EXPECT_THAT(Entries(), testing::ElementsAre(GetParam().file));
            if (commit[i] == "close directory")
            {
                // Nothing is lost when a read-only descriptor fails to close: the commit stands.
                EXPECT_TRUE(result.Ok()) << result.Error();
                EXPECT_EQ(tests::ReadBack(m_Path), newBytes);
            }
            else
            {
                // The caller and the log both learn of the failure: the returned error names the
                // file and the system's reason, and exactly one error is logged.
                ASSERT_FALSE(result.Ok());
                EXPECT_THAT(result.Error(), HasSubstr(m_Path.string()));
                EXPECT_THAT(result.Error(), HasSubstr(std::strerror(error)));
                EXPECT_EQ(log.Count(LogLevel::Error, m_Path.string()), 1);
                // Past the rename the new file is whole in its place; before it, the old one is untouched.
                const bool renamed = commit[i] == "open directory" || commit[i] == "fsync directory";
                // If "fsync" fails the file still holds 1; if "fsync directory" fails it already
                // holds 2, although the commit reports an error.
                EXPECT_EQ(tests::ReadBack(m_Path), renamed ? newBytes : oldBytes);
            }
            // A value used neither before nor during the fault, so reading 3 proves that this
            // commit reached the file.
            m_Store->Set(3);
            EXPECT_TRUE(m_Store->Commit().Ok());
            EXPECT_EQ(m_Store->ReadFresh(), 3);
        }
    // Injected() keeps its total across Reset(), so it must match the number of rounds; a fault
    // that was never reached would show up here.
    EXPECT_EQ(calls.Injected(), injected);
    std::cout << "[ faults   ] " << GetParam().name << ": " << injected << " failed calls injected, "
              << injected << " survived\n";
}

TEST_P(FileFaultTest, ShortWritesStillWriteEverythingAndAShortWriteThenAFullDiskKeepsTheOldFile)
{
    m_Store->Set(1);
    ASSERT_TRUE(m_Store->Commit().Ok());
    const std::optional<std::string> oldBytes = tests::ReadBack(m_Path);

    tests::FaultyFileCalls calls;
    calls.LimitWrites(3);
    // Nine digits cannot fit into three writes of 3 bytes together with the rest of the file,
    // hence more than three writes below.
    m_Store->Set(123456789);
    ASSERT_TRUE(m_Store->Commit().Ok());
    EXPECT_EQ(m_Store->ReadFresh(), 123456789);
    EXPECT_GT(std::count(calls.Calls().begin(), calls.Calls().end(), "write"), 3);

    // The write limit still applies to this commit, and the later comparison with oldBytes shows
    // that pieces add up to the same file as one whole write.
    m_Store->Set(1);
    ASSERT_TRUE(m_Store->Commit().Ok());
    calls.Reset();
    calls.LimitWrites(3);
    calls.FailCall(3, ENOSPC); // open, a short write, then the disk is full
    m_Store->Set(2);
    engine::LogCapture log;
    EXPECT_FALSE(m_Store->Commit().Ok());
    EXPECT_EQ(log.Count(LogLevel::Error, m_Path.string()), 1);
    EXPECT_EQ(tests::ReadBack(m_Path), oldBytes);
    EXPECT_THAT(Entries(), testing::ElementsAre(GetParam().file));
    // No Set comes before this retry: the failed commit must keep the value 2 pending, or there
    // would be nothing to write and the file would still hold 1.
    EXPECT_TRUE(m_Store->Commit().Ok());
    EXPECT_EQ(m_Store->ReadFresh(), 2);
}

// Runs both tests above once per store; the last lambda names each instance after its store
// instead of a number.
INSTANTIATE_TEST_SUITE_P(Stores, FileFaultTest,
                         testing::Values(StoreKind{"SaveStore", "gameData.json",
                                                   [](const std::filesystem::path& p)
                                                   { return std::make_unique<FaultSaveStore>(p); }},
                                         StoreKind{"StoredSettings", "settings.json",
                                                   [](const std::filesystem::path& p)
                                                   { return std::make_unique<FaultSettings>(p); }}),
                         [](const testing::TestParamInfo<StoreKind>& info)
                         { return std::string(info.param.name); });

engine::EventEntry FaultEvent(const std::string& name)
{
    // Only the name varies, since EventNames tells the events apart by it.
    engine::EventEntry entry;
    entry.sdk = "test";
    entry.kind = "design";
    entry.name = name;
    entry.parameters = "{}";
    return entry;
}

std::vector<std::string> EventNames(const engine::SqliteEventLog& log)
{
    // Keeps the order in which Events() returns the rows; the test expects that to be the order of
    // appending.
    std::vector<std::string> names;
    for (const engine::EventRow& row : log.Events())
        names.push_back(row.name);
    return names;
}

// The event log's database writes through SQLite's own calls; the same seam fails them one by one.
TEST(EventLogFaultTest, EveryCallOfAnAppendFailsInTurnAndTheNextAppendGoesThrough)
{
    // Measured in a trial run, because the number of calls is up to SQLite and not fixed by this
    // code.
    std::size_t callsPerAppend = 0;
    {
        tests::TempDir dir;
        engine::SqliteEventLog log(dir / "events.db");
        ASSERT_TRUE(log.IsOpen());
        // Installed once the database is open, so the calls made while opening are not counted.
        tests::FaultyFileCalls calls;
        log.Append(FaultEvent("counted"));
        callsPerAppend = calls.Calls().size();
    }
    // With a count of zero the loops below would run no rounds and the test would pass without
    // checking anything.
    ASSERT_GT(callsPerAppend, 0u);

    int injected = 0;
    for (const int error : {ENOSPC, EIO})
        for (std::size_t i = 1; i <= callsPerAppend; ++i)
        {
            SCOPED_TRACE(std::to_string(i) + " fails with " + std::strerror(error));
            // A new folder and database each round, so no round inherits what an earlier failure
            // left.
            tests::TempDir dir;
            engine::SqliteEventLog log(dir / "events.db");
            ASSERT_TRUE(log.IsOpen());
            log.Append(FaultEvent("before"));
            {
                // The inner scope removes the fault before "after" is appended.
                tests::FaultyFileCalls calls;
                calls.FailCall(static_cast<int>(i), error);
                engine::LogCapture warnings;
                log.Append(FaultEvent("failed"));
                ++injected;
                // Confirms that the append really got as far as call i; otherwise the round would
                // have tested an ordinary append.
                EXPECT_EQ(calls.Injected(), 1);
                // The outcome is read from the log: one warning, where the file stores above log
                // an error.
                EXPECT_EQ(warnings.Count(LogLevel::Warning, "could not be written"), 1);
            }
            log.Append(FaultEvent("after"));
            // The failed event is dropped whole: it neither stays in part nor turns up along with
            // the next append.
            EXPECT_EQ(EventNames(log), (std::vector<std::string>{"before", "after"}));
            // And a new session reads the same.
            engine::SqliteEventLog reopened(dir / "events.db");
            EXPECT_EQ(EventNames(reopened), (std::vector<std::string>{"before", "after"}));
        }
    std::cout << "[ faults   ] EventLog: " << injected << " failed calls injected, " << injected
              << " survived\n";
}

} // namespace
