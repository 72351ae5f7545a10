/*
 * Checks the event log that keeps its rows in an SQLite file, both through its own queries and by
 * reading the file with plain SQLite calls. Most tests open a log in a temporary folder, send
 * calls through the analytics and social SDKs, and compare the stored rows. The rest start from a
 * bad path, a damaged file or a table dropped while the log is open, and check what is reported
 * and what stays on disk. Log captures are created just before the step whose messages are
 * counted, so earlier messages do not mix in.
 */
#include "engine/analytics/SqliteEventLog.h"
#include "engine/analytics/LoggedAnalytics.h"
#include "engine/analytics/LoggedSocialSdk.h"
#include "engine/analytics/MemoryEventLog.h"
#include "engine/core/Log.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <unistd.h>

namespace
{
using namespace engine;

// Reads the table the way any SQLite client would, without going through the log's own code.
struct StoredRow
{
    std::int64_t id;
    double time;
    std::string sdk, kind, name;
    // Tells a stored 0 from SQL NULL, since SQLite returns 0.0 when a NULL is read as a double.
    bool hasValue;
    double value;
    std::string parameters;
};

// Returns the rows in id order. Failures are added with ADD_FAILURE because the fatal ASSERT
// macros need a function returning void; the caller then gets an empty list. Opening read-only
// also means a missing file is an error and is not created.
std::vector<StoredRow> ReadWithPlainClient(const std::filesystem::path& path)
{
    sqlite3* db = nullptr;
    std::vector<StoredRow> rows;
    if (sqlite3_open_v2(path.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
    {
        // SQLite usually hands out a handle even when opening fails, and that handle still has to
        // be closed.
        sqlite3_close(db);
        ADD_FAILURE() << "cannot open " << path;
        return rows;
    }
    sqlite3_stmt* st = nullptr;
    const char* sql = "SELECT id, time, sdk, kind, name, value, parameters FROM events ORDER BY id";
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK)
        ADD_FAILURE() << sqlite3_errmsg(db);
    auto text = [&](int c)
    {
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
        // The length comes from SQLite and not from a terminator, so text with a NUL inside is
        // read whole. It is asked for after the text call, so it counts the bytes of that UTF-8
        // form. A NULL column becomes an empty string.
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(st, c))) : std::string();
    };
    // The statement stays null if preparing it failed, and the loop is then skipped. The braces
    // evaluate their items left to right, so the type of column 5 is read before the column is
    // fetched as a double.
    while (st && sqlite3_step(st) == SQLITE_ROW)
        rows.push_back({sqlite3_column_int64(st, 0), sqlite3_column_double(st, 1), text(2), text(3), text(4),
                        sqlite3_column_type(st, 5) != SQLITE_NULL, sqlite3_column_double(st, 5), text(6)});
    sqlite3_finalize(st);
    sqlite3_close(db);
    return rows;
}

// Runs SQL on a connection of its own, as another program would. The plain open creates the file
// if it is missing, which the cases that prepare a database from nothing rely on.
void ExecWithPlainClient(const std::filesystem::path& path, const char* sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.string().c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    // The message is allocated by SQLite and must go back through its own free, which accepts null
    // when there was no error.
    sqlite3_free(error);
    sqlite3_close(db);
}

class SqliteEventLogTest : public testing::Test
{
protected:
    tests::TempDir m_Dir;
    std::filesystem::path m_Path = m_Dir / "events.db";
    double m_Now = 1700000000.25;
    // Reads m_Now at each call, so a test moves the log's time by changing that member, even after
    // the log was built.
    WallClockSource m_Clock = [this] { return m_Now; };
};

TEST_F(SqliteEventLogTest, EachCallIsOneRowWithTimeSdkKindNameValueAndJsonParameters)
{
    {
        SqliteEventLog log(m_Path, m_Clock);
        ASSERT_TRUE(log.IsOpen());
        LoggedAnalytics analytics(log);
        LoggedSocialSdk social(log);
        analytics.Initialize();
        analytics.AddProgressionEvent(ProgressionStatus::Complete, "Level-12");
        m_Now += 1.5;
        analytics.AddDesignEvent("Inventory_BuyWithCoins_hat", 250.0);
        social.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"Level", "Level-12"}, {"Success", 1}});
    }
    // The block above has closed the log, so this reads what was left on disk. Times: the first
    // two rows carry 1700000000.25, the last two 1700000001.75 after the step of 1.5.
    const std::vector<StoredRow> rows = ReadWithPlainClient(m_Path);
    ASSERT_EQ(rows.size(), 4u);

    EXPECT_EQ(rows[0].sdk, "analytics");
    EXPECT_EQ(rows[0].kind, "initialize");
    EXPECT_EQ(rows[1].kind, "progression_complete");
    EXPECT_EQ(rows[1].name, "Level-12");
    EXPECT_DOUBLE_EQ(rows[1].time, 1700000000.25);
    EXPECT_FALSE(rows[1].hasValue);
    EXPECT_EQ(nlohmann::json::parse(rows[1].parameters), nlohmann::json::object());

    EXPECT_EQ(rows[2].kind, "design");
    EXPECT_EQ(rows[2].name, "Inventory_BuyWithCoins_hat");
    EXPECT_TRUE(rows[2].hasValue);
    EXPECT_DOUBLE_EQ(rows[2].value, 250.0);
    EXPECT_DOUBLE_EQ(rows[2].time, 1700000001.75);

    EXPECT_EQ(rows[3].sdk, "social");
    EXPECT_EQ(rows[3].kind, "app_event");
    EXPECT_EQ(rows[3].name, "fb_mobile_level_achieved");
    const nlohmann::json parameters = nlohmann::json::parse(rows[3].parameters);
    EXPECT_EQ(parameters, nlohmann::json({{"Level", "Level-12"}, {"Success", 1}}));
    // Checked apart from the comparison above, which would also accept 1.0 for 1.
    EXPECT_TRUE(parameters["Success"].is_number_integer());
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_GT(rows[i].id, rows[i - 1].id);
}

TEST_F(SqliteEventLogTest, EventsSinceARowIdMatchesWhatAPlainClientReads)
{
    SqliteEventLog log(m_Path, m_Clock);
    LoggedAnalytics analytics(log);
    for (const char* id : {"Level-1", "Level-2", "Level-3"})
        analytics.AddProgressionEvent(ProgressionStatus::Start, id);

    const std::vector<EventRow> all = log.Events();
    // The log is still open here, so its rows must be visible to a second connection without
    // closing it first.
    const std::vector<StoredRow> stored = ReadWithPlainClient(m_Path);
    ASSERT_EQ(all.size(), 3u);
    ASSERT_EQ(stored.size(), 3u);
    for (std::size_t i = 0; i < all.size(); ++i)
    {
        EXPECT_EQ(all[i].rowId, stored[i].id);
        EXPECT_EQ(all[i].name, stored[i].name);
        EXPECT_EQ(all[i].kind, stored[i].kind);
        // Exact equality is meant: SQLite stores a double in eight bytes, so the time comes back
        // unchanged.
        EXPECT_EQ(all[i].time, stored[i].time);
    }
    // The id is exclusive: from the first row's id come rows two and three, and from the last
    // row's id comes nothing.
    const std::vector<EventRow> later = log.Events(all[0].rowId);
    ASSERT_EQ(later.size(), 2u);
    EXPECT_EQ(later[0].name, "Level-2");
    EXPECT_TRUE(log.Events(all[2].rowId).empty());
}

TEST_F(SqliteEventLogTest, RowsSurviveReopeningAndNewRowsFollowTheOldOnes)
{
    {
        SqliteEventLog log(m_Path, m_Clock);
        LoggedAnalytics(log).AddDesignEvent("first");
    }
    SqliteEventLog reopened(m_Path, m_Clock);
    LoggedAnalytics(reopened).AddDesignEvent("second");
    const std::vector<EventRow> rows = reopened.Events();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "first");
    EXPECT_EQ(rows[1].name, "second");
    // Ids go on from the stored rows after reopening, so a reader that remembers the last id it
    // saw does not miss the new row.
    EXPECT_GT(rows[1].rowId, rows[0].rowId);
}

TEST_F(SqliteEventLogTest, NamesAndParametersAreStoredLiterallyWhateverTheyContain)
{
    // Text that would break a statement or a JSON string put together by hand: quotes, a statement
    // end, wildcards, multi-byte characters and an empty name. The name with a NUL gives its
    // length, 3 + 1 + 6 = 10, because the plain constructor would stop at "nul".
    const std::string names[] = {
        "x'); DROP TABLE events; --",
        "say \"hello\" and 'bye'",
        "percent % underscore _ semicolon ;",
        std::string("nul\0inside", 10),
        "emoji \xF0\x9F\x8E\xAF and accents \xC3\xA9",
        "",
    };
    SqliteEventLog log(m_Path, m_Clock);
    LoggedSocialSdk social(log);
    // Each text is used as event name, parameter key and parameter value, so both the column and
    // the JSON are tested with it.
    for (const std::string& name : names)
        social.LogAppEvent(name, 1.0, {{name, name}});

    const std::vector<StoredRow> rows = ReadWithPlainClient(m_Path);
    ASSERT_EQ(rows.size(), std::size(names));
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, names[i]);
        EXPECT_EQ(nlohmann::json::parse(rows[i].parameters), nlohmann::json({{names[i], names[i]}}));
    }
}

TEST_F(SqliteEventLogTest, InvalidUtf8InParametersIsReplacedInsteadOfThrowing)
{
    SqliteEventLog log(m_Path, m_Clock);
    LoggedSocialSdk social(log);
    // The bytes FF and FE cannot occur in UTF-8, and the JSON library throws on such text by
    // default when writing it. The event must still be stored, with the readable part of the text
    // kept.
    EXPECT_NO_THROW(
        social.LogAppEvent("bad_text", std::nullopt, {{"Level", std::string("\xFF\xFE broken")}}));
    const std::vector<EventRow> rows = log.Events();
    ASSERT_EQ(rows.size(), 1u);
    const nlohmann::json parameters = nlohmann::json::parse(rows[0].parameters);
    EXPECT_NE(parameters["Level"].get<std::string>().find("broken"), std::string::npos);
}

// The prepare function sets up the bad situation inside the given folder and returns the path the
// log is to open.
struct UnopenableCase
{
    const char* name;
    std::function<std::filesystem::path(const tests::TempDir&)> prepare;
};

TEST_F(SqliteEventLogTest, AnUnopenableLogWarnsOnceAndDropsEveryCall)
{
    const UnopenableCase cases[] = {
        {"missing folder", [](const tests::TempDir& d) { return d / "no" / "such" / "events.db"; }},
        {"a folder", [](const tests::TempDir& d) { return d.Path(); }},
        {"read-only file",
         [](const tests::TempDir& d)
         {
             const auto path = d / "readonly.db";
             // A real database is made first, so the missing write permission is what stands in
             // the log's way.
             ExecWithPlainClient(path, "CREATE TABLE t(x)");
             std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                                    std::filesystem::perms::group_read);
             return path;
         }},
    };
    for (const UnopenableCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "read-only file" && ::geteuid() == 0)
            continue; // permissions do not stop root
        tests::TempDir dir;
        const std::filesystem::path path = c.prepare(dir);
        // Stays empty for the missing folder and for the directory, so the comparison at the end
        // applies to the read-only file. The temporary stream lives until the end of the full
        // expression, long enough for the iterators that read from it.
        const std::string before =
            std::filesystem::is_regular_file(path)
                ? std::string(std::istreambuf_iterator<char>(std::ifstream(path, std::ios::binary).rdbuf()),
                              {})
                : std::string();
        // Starts before the log is built, so the single warning counted below covers opening and
        // the four calls together.
        LogCapture capture;
        SqliteEventLog log(path, m_Clock);
        LoggedAnalytics analytics(log);
        LoggedSocialSdk social(log);
        EXPECT_FALSE(log.IsOpen());
        EXPECT_NO_THROW({
            analytics.Initialize();
            analytics.AddProgressionEvent(ProgressionStatus::Fail, "Level-3");
            analytics.SetCustomDimension01("SOME_ABT1");
            social.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"Success", 0}});
        });
        EXPECT_TRUE(log.Events().empty());
        EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
        // The one warning also names the path that could not be opened.
        EXPECT_EQ(capture.Count(LogLevel::Warning, path.string()), 1);
        EXPECT_EQ(capture.Count(LogLevel::Error), 0);
        if (!before.empty())
        {
            const std::string after(
                std::istreambuf_iterator<char>(std::ifstream(path, std::ios::binary).rdbuf()), {});
            EXPECT_EQ(after, before) << "a file that is not ours is left as it was";
        }
    }
}

// Here opening succeeds and the writes fail later: five calls against a missing table must not
// throw, and give one warning instead of five.
TEST_F(SqliteEventLogTest, AWriteFailureAfterOpeningIsReportedOnceAndLaterCallsAreDropped)
{
    SqliteEventLog log(m_Path, m_Clock);
    ASSERT_TRUE(log.IsOpen());
    LoggedAnalytics analytics(log);
    analytics.AddDesignEvent("before");
    // Another program removes the table under the running game.
    ExecWithPlainClient(m_Path, "DROP TABLE events");

    LogCapture capture;
    EXPECT_NO_THROW({
        for (int i = 0; i < 5; ++i)
            analytics.AddDesignEvent("after");
    });
    EXPECT_EQ(capture.Count(LogLevel::Warning, "could not be written"), 1);
}

// Returns the whole file in binary, or an empty string if it cannot be opened.
std::string FileBytes(const std::filesystem::path& path)
{
    return std::string(std::istreambuf_iterator<char>(std::ifstream(path, std::ios::binary).rdbuf()), {});
}

// A log of `count` design events "old-1", "old-2", ... closed cleanly (its write-ahead file folded in).
void WriteOldLog(const std::filesystem::path& path, int count)
{
    SqliteEventLog log(path);
    LoggedAnalytics analytics(log);
    // The 200 dots make the file large: 400 rows hold over 80,000 bytes of names, so cutting or
    // overwriting at the half hits a file of many pages.
    for (int i = 1; i <= count; ++i)
        analytics.AddDesignEvent("old-" + std::to_string(i) + std::string(200, '.'));
}

// The damage function gets the path of a closed log and spoils or replaces the file in place.
struct DamageCase
{
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
};

TEST_F(SqliteEventLogTest, ADamagedLogIsMovedAsideAndANewOneStarted)
{
    // The first three cases break the file itself. The last leaves a valid database whose events
    // table has other columns, so being readable by SQLite is not enough for a file to be kept.
    const DamageCase cases[] = {
        {"not a database", [](const std::filesystem::path& p)
         { std::ofstream(p, std::ios::binary) << std::string(4096, 'x') << "not sqlite"; }},
        {"truncated to half", [](const std::filesystem::path& p)
         { std::filesystem::resize_file(p, std::filesystem::file_size(p) / 2); }},
        {"a page in the middle overwritten",
         [](const std::filesystem::path& p)
         {
             // Opening for both reading and writing keeps the old content; an output stream alone
             // would empty the file first.
             std::fstream file(p, std::ios::binary | std::ios::in | std::ios::out);
             file.seekp(static_cast<std::streamoff>(std::filesystem::file_size(p) / 2));
             file << std::string(4096, '\x5a');
         }},
        {"another program's table under the same name",
         [](const std::filesystem::path& p)
         {
             // The old file has to go first, since it already has an events table and the CREATE
             // would fail.
             std::filesystem::remove(p);
             ExecWithPlainClient(p, "CREATE TABLE events(who TEXT, what TEXT)");
         }},
    };
    for (const DamageCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        tests::TempDir dir;
        const std::filesystem::path path = dir / "events.db";
        WriteOldLog(path, 400);
        c.damage(path);
        // Taken after the damage and before the log opens the file, so it is the content the moved
        // file must still have.
        const std::string damaged = FileBytes(path);

        LogCapture capture;
        SqliteEventLog log(path, m_Clock);
        ASSERT_TRUE(log.IsOpen());
        EXPECT_EQ(capture.Count(LogLevel::Error, "moved it aside"), 1);
        EXPECT_EQ(capture.Count(LogLevel::Warning), 0);

        const std::filesystem::path aside = log.AsidePath();
        ASSERT_FALSE(aside.empty());
        EXPECT_EQ(aside.parent_path(), path.parent_path());
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check.
        EXPECT_EQ(aside.filename().string().rfind("events.db.corrupt-", 0), 0u) << aside;
        // Comparing inside EXPECT_TRUE keeps a failure from printing two whole files.
        EXPECT_TRUE(FileBytes(aside) == damaged) << "the damaged file is kept as it was";

        // The new log starts from nothing: no row of the old one is read back or has its id reused.
        EXPECT_EQ(log.LastRowId(), 0);
        LoggedAnalytics(log).AddDesignEvent("new");
        const std::vector<EventRow> rows = log.Events();
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].name, "new");
        // The plain client confirms that the new file sits at the original path and holds just the
        // new row.
        EXPECT_EQ(ReadWithPlainClient(path).size(), 1u);
    }
}

TEST_F(SqliteEventLogTest, AHealthyLogIsKeptAndTheLastRowIdNamesItsNewestRow)
{
    WriteOldLog(m_Path, 50);
    LogCapture capture;
    SqliteEventLog log(m_Path, m_Clock);
    ASSERT_TRUE(log.IsOpen());
    EXPECT_TRUE(log.AsidePath().empty());
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
    // Fifty rows in a fresh file have ids 1 to 50, so the next event gets 51 and is the one row
    // after id 50.
    EXPECT_EQ(log.LastRowId(), 50);
    LoggedAnalytics(log).AddDesignEvent("next");
    EXPECT_EQ(log.LastRowId(), 51);
    ASSERT_EQ(log.Events(50).size(), 1u);
    EXPECT_EQ(log.Events(50)[0].name, "next");

    // The in-memory log keeps the same rule: 0 while empty, then the id of the newest row.
    MemoryEventLog memory;
    EXPECT_EQ(memory.LastRowId(), 0);
    LoggedAnalytics(memory).AddDesignEvent("one");
    EXPECT_EQ(memory.LastRowId(), memory.Events().back().rowId);
}

} // namespace
