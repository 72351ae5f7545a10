/*
 * Drives a save store through a file in a temporary directory: values are set in memory,
 * committed, and read back through a second store on the same path, so the checks see the file and
 * not the first store's memory. The open tests tell apart a missing file, a loaded one and a bad
 * one that is moved aside. Failures are injected by replacing the current file calls, which are
 * shared, so a replacement has to be gone before another is installed or a commit is meant to
 * succeed.
 */
#include "engine/save/SaveStore.h"

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/save/SaveStoreTyped.h"
#include "support/FaultyFileCalls.h"
#include "support/ReadBack.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>

namespace
{
using engine::LogLevel;
using engine::SaveStore;
using engine::StoreOpenStatus;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveStoreTest : public testing::Test
{
protected:
    // Accepts a missing file as well as a loaded one, so the same helper starts a test and reopens
    // its result. The check is an EXPECT because gtest's ASSERT returns without a value and can't
    // be used in a function that returns a store.
    SaveStore Opened()
    {
        SaveStore store;
        auto result = store.Open(m_Path);
        EXPECT_NE(result.status, StoreOpenStatus::Recovered) << result.error;
        return store;
    }

    tests::TempDir m_Dir;
    // Built from m_Dir, so it has to stay declared after it.
    std::filesystem::path m_Path = m_Dir / "save.json";
};

// Nested arrays `depth` levels deep.
json Nested(int depth)
{
    // Depth 0 is the bare number 0 and depth 2 is [[0]]. Moving the inner value keeps the work
    // linear; copying would redo the whole nest at each level, which matters at 100000.
    json value = 0;
    for (int i = 0; i < depth; ++i)
        value = json::array({std::move(value)});
    return value;
}

TEST_F(SaveStoreTest, TypedValuesSurviveCommitAndReopen)
{
    SaveStore store = Opened();
    engine::save::Set(store, "coins", 1250);
    engine::save::Set(store, "big", std::int64_t{1} << 40);
    engine::save::Set(store, "ratio", 0.375);
    engine::save::Set(store, "music", false);
    engine::save::Set(store, "name", std::string("Zoë"));
    engine::save::Set(store, "unlocked", std::vector<int>{1, 2, 5});
    store.SetJson("progress", json{{"zone", "desert"}, {"stars", {3, 2, 0}}});
    ASSERT_TRUE(store.Commit().Ok());

    SaveStore loaded = Opened();
    EXPECT_THAT(loaded.Keys(), ElementsAre("big", "coins", "music", "name", "progress", "ratio", "unlocked"));
    // A failed read would leave its text here, so one check at the end covers all the typed reads.
    // Their defaults also differ from the stored values, so a silent fallback shows too.
    std::string error;
    EXPECT_EQ(engine::save::Get(loaded, "coins", 0, &error), 1250);
    EXPECT_EQ(engine::save::Get<std::int64_t>(loaded, "big", 0, &error), std::int64_t{1} << 40);
    EXPECT_EQ(engine::save::Get(loaded, "ratio", 0.0, &error), 0.375);
    EXPECT_EQ(engine::save::Get(loaded, "music", true, &error), false);
    EXPECT_EQ(engine::save::Get<std::string>(loaded, "name", "", &error), "Zoë");
    EXPECT_EQ(engine::save::Get<std::vector<int>>(loaded, "unlocked", {}, &error),
              (std::vector<int>{1, 2, 5}));
    ASSERT_NE(loaded.GetJson("progress"), nullptr);
    EXPECT_EQ(*loaded.GetJson("progress"), (json{{"zone", "desert"}, {"stars", {3, 2, 0}}}));
    EXPECT_EQ(error, "");
}

TEST_F(SaveStoreTest, SetReplacesAndDeletionsReachTheFile)
{
    SaveStore store = Opened();
    engine::save::Set(store, "a", 1);
    engine::save::Set(store, "a", std::string("replaced"));
    engine::save::Set(store, "b", 2);
    store.DeleteKey("b");
    store.DeleteKey("never set");
    ASSERT_TRUE(store.Commit().Ok());
    SaveStore loaded = Opened();
    EXPECT_THAT(loaded.Keys(), ElementsAre("a"));
    EXPECT_EQ(engine::save::Get<std::string>(loaded, "a", ""), "replaced");
    EXPECT_FALSE(loaded.HasKey("b"));

    // The reopened store would list "a" again if this deletion stayed in memory.
    loaded.DeleteAll();
    ASSERT_TRUE(loaded.Commit().Ok());
    EXPECT_THAT(Opened().Keys(), testing::IsEmpty());
}

TEST_F(SaveStoreTest, MissingFileIsAnEmptyStoreWithoutError)
{
    engine::LogCapture log;
    SaveStore store;
    EXPECT_EQ(store.Open(m_Path).status, StoreOpenStatus::Missing);
    EXPECT_THAT(store.Keys(), testing::IsEmpty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_FALSE(std::filesystem::exists(m_Path));
}

TEST_F(SaveStoreTest, BadFileIsMovedAsideLoggedAndTheStoreStartsEmpty)
{
    // The object is itself a level, so 64 nested arrays inside it make 65. 1e400 is beyond the
    // largest double, about 1.8e308.
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "coins=3"},
        {"cut off mid-write", R"({"coins":3,"name":"Zo)"},
        {"empty", ""},
        {"top level an array", "[1]"},
        {"top level a number", "12"},
        {"65 levels", "{\"deep\":" + Nested(64).dump() + "}"},
        {"number past the double range",
         R"({"DEFAULT_HC_CONTROLLER_PAYLOAD_KEY":{"CurrentLevelNumber":1e400}})"},
    };
    for (const auto& [name, content] : cases)
    {
        SCOPED_TRACE(name);
        tests::TempDir dir;
        const auto path = dir.WriteFile("save.json", content);
        engine::LogCapture log;
        SaveStore store;

        auto result = store.Open(path);

        EXPECT_EQ(result.status, StoreOpenStatus::Recovered);
        EXPECT_EQ(tests::ReadBack(result.asidePath), content);
        EXPECT_THAT(store.Keys(), testing::IsEmpty());
        // Stops the test if nothing was logged, because Lines()[0] would then read past the end.
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_EQ(log.Lines()[0].tag, "SaveStore");
        EXPECT_THAT(log.Lines()[0].message, HasSubstr(path.string()));
        EXPECT_THAT(log.Lines()[0].message, HasSubstr(result.asidePath.string()));
        engine::save::Set(store, "coins", 1);
        EXPECT_TRUE(store.Commit().Ok());
        EXPECT_EQ(SaveStore().Open(path).status, StoreOpenStatus::Loaded);
    }
}

TEST_F(SaveStoreTest, FileOf64LevelsOpens)
{
    // One object and 63 arrays give exactly 64 levels, the deepest file accepted.
    m_Dir.WriteFile("save.json", "{\"deep\":" + Nested(63).dump() + "}");
    EXPECT_TRUE(Opened().HasKey("deep"));
}

// A value that would make the file deeper than it may be is refused at Set, not discovered at the next
// start when the whole save would be set aside.
TEST_F(SaveStoreTest, ValueTooDeepForTheFileIsRefused)
{
    SaveStore store = Opened();
    engine::LogCapture log;
    store.SetJson("deep", Nested(SaveStore::MAX_VALUE_DEPTH));
    store.SetJson("deeper", Nested(SaveStore::MAX_VALUE_DEPTH + 1));
    store.SetJson("deepest", Nested(100000));
    EXPECT_TRUE(store.HasKey("deep"));
    EXPECT_FALSE(store.HasKey("deeper"));
    EXPECT_FALSE(store.HasKey("deepest"));
    EXPECT_EQ(log.Count(LogLevel::Error, "\"deeper\""), 1);
    // Ties the limit at Set to the limit at Open: the deepest value accepted must still load from
    // the file.
    ASSERT_TRUE(store.Commit().Ok());
    EXPECT_TRUE(Opened().HasKey("deep"));
}

TEST_F(SaveStoreTest, FailedCommitKeepsTheOldFileAndTheChangesForARetry)
{
    SaveStore store = Opened();
    engine::save::Set(store, "coins", 1);
    ASSERT_TRUE(store.Commit().Ok());
    const auto before = tests::ReadBack(m_Path);

    // Held by pointer so that the fault can be removed in the middle of the test.
    auto calls = std::make_unique<tests::FaultyFileCalls>();
    calls->FailCall(2, ENOSPC); // the disk fills up at the first write
    engine::save::Set(store, "coins", 2);
    engine::LogCapture log;
    engine::Status result = store.Commit();
    EXPECT_FALSE(result.Ok());
    EXPECT_THAT(result.Error(), HasSubstr(m_Path.string()));
    EXPECT_EQ(log.Count(LogLevel::Error, m_Path.string()), 1);
    EXPECT_EQ(tests::ReadBack(m_Path), before);

    calls.reset();
    // Nothing is set again before the retry, so the 2 read back must have stayed pending in the
    // store.
    ASSERT_TRUE(store.Commit().Ok());
    EXPECT_EQ(engine::save::Get(Opened(), "coins", 0), 2);
}

// Another program touches the file the moment a commit has renamed it into place.
class SaveStoreTouchAfterRename : public engine::FileCalls
{
public:
    // Installs itself on construction. The destructor puts back nullptr and not the earlier
    // object, so two replacements must not overlap.
    SaveStoreTouchAfterRename() { engine::FileCalls::SetCurrent(this); }
    ~SaveStoreTouchAfterRename() override { engine::FileCalls::SetCurrent(nullptr); }
    int Rename(const char* from, const char* to) override
    {
        // The rename comes first, so the time is changed on the new file. An hour's difference
        // shows whatever the resolution of file times.
        const int result = engine::FileCalls::Rename(from, to);
        std::filesystem::last_write_time(to, std::filesystem::file_time_type::clock::now() -
                                                 std::chrono::hours(1));
        return result;
    }
};

// What happens between a commit of {"coins": 1} and the next one, and whether that one must write.
struct SaveStoreSkipCase
{
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture and get the store and
    // path as arguments.
    void (*between)(SaveStore& store, const std::filesystem::path& path);
    bool writes;
};

// Each case commits coins = 1, disturbs the store or the file, then watches the file calls of one
// more commit. Equal values alone don't allow a skip: the file must also be known to hold them, as
// the last two cases show.
TEST_F(SaveStoreTest, ACommitOfWhatTheFileHoldsWritesNothing)
{
    const SaveStoreSkipCase cases[] = {
        {"nothing", [](SaveStore&, const std::filesystem::path&) {}, false},
        {"the same value set again",
         [](SaveStore& store, const std::filesystem::path&) { engine::save::Set(store, "coins", 1); }, false},
        {"reopened",
         [](SaveStore& store, const std::filesystem::path& path)
         {
             // Drops the first store's memory, so the skip has to rest on what Open read.
             store = SaveStore();
             (void)store.Open(path);
         },
         false},
        {"a value changed",
         [](SaveStore& store, const std::filesystem::path&) { engine::save::Set(store, "coins", 2); }, true},
        {"the file deleted",
         [](SaveStore&, const std::filesystem::path& path) { std::filesystem::remove(path); }, true},
        {"another store wrote the file",
         [](SaveStore&, const std::filesystem::path& path)
         {
             // The file now says 7 while the first store still holds 1; its next commit must
             // notice and put 1 back.
             SaveStore other;
             (void)other.Open(path);
             engine::save::Set(other, "coins", 7);
             (void)other.Commit();
         },
         true},
        {"touched as a commit put it in place",
         [](SaveStore& store, const std::filesystem::path&)
         {
             // Lives until the end of this lambda, so it is gone before the loop installs its own
             // file calls.
             SaveStoreTouchAfterRename touch;
             engine::save::Set(store, "coins", 2);
             EXPECT_TRUE(store.Commit().Ok());
         },
         true},
        // Renamed into place but reported failed: the file may hold the new bytes.
        {"set back after a commit whose directory flush failed",
         [](SaveStore& store, const std::filesystem::path&)
         {
             // The store returns to 1, the value of its last successful commit, but the failed one
             // may have left 2 in the file. Skipping the next write could lose the 1.
             tests::FaultyFileCalls faults;
             faults.FailCall(7, EIO);
             engine::save::Set(store, "coins", 2);
             engine::LogCapture log;
             EXPECT_FALSE(store.Commit().Ok());
             engine::save::Set(store, "coins", 1);
         },
         true},
    };
    for (const SaveStoreSkipCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_Path);
        SaveStore store = Opened();
        engine::save::Set(store, "coins", 1);
        ASSERT_TRUE(store.Commit().Ok());
        c.between(store, m_Path);
        // Read after the disturbance, because some cases change the value: 2 after "a value
        // changed", but 1 after another store wrote 7.
        const int expected = engine::save::Get(store, "coins", 0);

        // No fault is set; the object only records. It is constructed after the disturbance so
        // that earlier calls don't count, and an empty list means the commit was skipped.
        tests::FaultyFileCalls calls;
        ASSERT_TRUE(store.Commit().Ok());
        EXPECT_EQ(!calls.Calls().empty(), c.writes);
        EXPECT_EQ(engine::save::Get(Opened(), "coins", 0), expected);
    }
}

TEST_F(SaveStoreTest, CommitFailsUnderARegularFileOrWithoutOpen)
{
    engine::LogCapture log;
    SaveStore underFile;
    // The parent of this path is a regular file, so no file can be created there.
    underFile.Open(m_Dir.WriteFile("plain", "x") / "save.json");
    EXPECT_FALSE(underFile.Commit().Ok());
    EXPECT_FALSE(SaveStore().Commit().Ok());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(SaveStoreTest, BrokenUtf8DoesNotBreakCommit)
{
    SaveStore store = Opened();
    // 0xFF can't occur in UTF-8. It comes back as U+FFFD, the bytes EF BF BD, and the rest of the
    // string is kept. The space after each escape matters: a hex escape takes in every hex digit
    // that follows, and the b of "byte" is one.
    engine::save::Set(store, "name", std::string("bad \xff byte"));
    ASSERT_TRUE(store.Commit().Ok());
    EXPECT_EQ(engine::save::Get<std::string>(Opened(), "name", ""), "bad \xEF\xBF\xBD byte");
}

struct TypedCase
{
    const char* name;
    json stored;
    // std::function because readAs gives a different closure type for each type of default.
    std::function<std::string(const SaveStore&)>
        read; // returns the error text; asserts the default came back
    const char* expected;
};

TEST_F(SaveStoreTest, UnreadableAsTGivesTheDefaultAndSaysWhy)
{
    // The type of the default picks the type that is read: 7 reads an int, 7u an unsigned. It is
    // captured by value, since the closure outlives the call that made it.
    auto readAs = [](auto defaultValue)
    {
        return [defaultValue](const SaveStore& store)
        {
            std::string error;
            EXPECT_EQ(engine::save::Get(store, "key", defaultValue, &error), defaultValue);
            return error;
        };
    };
    // Values out of range are refused and not wrapped: 300 as uint8 would otherwise become 44.
    // `expected` is a part of the message, and the last one stops at the opening bracket, leaving
    // the detail after it unchecked.
    const TypedCase cases[] = {
        {"string as int", "12", readAs(7),
         R"(save key "key": expected integer from -2147483648 to 2147483647, got "12")"},
        {"fraction as int", 2.5, readAs(7), "expected integer from -2147483648 to 2147483647, got 2.5"},
        {"too big for int", 3000000000LL, readAs(7), "got 3000000000"},
        {"too big for uint8", 300, readAs(std::uint8_t{7}), "expected integer from 0 to 255, got 300"},
        {"negative as unsigned", -1, readAs(7u), "expected integer from 0 to 4294967295, got -1"},
        {"number as bool", 1, readAs(true), "expected boolean, got 1"},
        {"number as string", 5, readAs(std::string("d")), "expected string, got 5"},
        {"string as double", "x", readAs(1.5), "expected number, got \"x\""},
        {"wrong element type", json::array({1, "two"}), readAs(std::vector<int>{9}),
         "expected a value of the requested type, got [1,\"two\"] ("},
    };
    for (const TypedCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        SaveStore store;
        store.SetJson("key", c.stored);
        EXPECT_THAT(c.read(store), HasSubstr(c.expected));
    }
}

TEST_F(SaveStoreTest, MissingKeyGivesTheDefaultWithoutError)
{
    SaveStore store;
    // A marker instead of an empty string shows that Get doesn't even clear the text for an absent
    // key.
    std::string error = "untouched";
    EXPECT_EQ(engine::save::Get(store, "absent", 5, &error), 5);
    EXPECT_EQ(error, "untouched");
}

} // namespace
