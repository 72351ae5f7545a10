#include "engine/analytics/SqliteEventLog.h"

#include "engine/analytics/SeamVfs.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cstdio>
#include <string>

namespace engine
{

namespace
{
constexpr const char* EVENT_LOG_TAG = "EventLog";

constexpr const char* CREATE_TABLE = "CREATE TABLE IF NOT EXISTS events("
                                     "id INTEGER PRIMARY KEY, "
                                     "time REAL NOT NULL, "
                                     "sdk TEXT NOT NULL, "
                                     "kind TEXT NOT NULL, "
                                     "name TEXT NOT NULL, "
                                     "value REAL, "
                                     "parameters TEXT NOT NULL DEFAULT '{}')";
constexpr const char* INSERT_EVENT =
    "INSERT INTO events(time, sdk, kind, name, value, parameters) VALUES(?1, ?2, ?3, ?4, ?5, ?6)";
constexpr const char* SELECT_EVENTS =
    "SELECT id, time, sdk, kind, name, value, parameters FROM events WHERE id > ?1 ORDER BY id";
constexpr const char* EVENTS_TABLE_EXISTS =
    "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'events'";
constexpr const char* SELECT_LAST_ID = "SELECT max(id) FROM events";
// One problem is enough to call the file damaged; listing them all would read the whole file twice.
constexpr const char* QUICK_CHECK = "PRAGMA quick_check(1)";

// A lock held by another process (a client reading while a checkpoint runs) is waited for this
// long at most; longer would show as a hitch.
constexpr int BUSY_TIMEOUT_MS = 20;

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int bytes = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

int BindText(sqlite3_stmt* statement, int index, const std::string& text)
{
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// What the file itself is to blame for, as opposed to the folder, a lock or the memory.
bool IsDamage(int code)
{
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}
} // namespace

struct SqliteEventLog::Database
{
    sqlite3* db = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* select = nullptr;

    ~Database()
    {
        sqlite3_finalize(insert);
        sqlite3_finalize(select);
        sqlite3_close(db); // also undoes a half-finished open
    }
    std::string LastError() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
    int LastCode() const { return db ? sqlite3_extended_errcode(db) : SQLITE_NOMEM; }
    bool Exec(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Empty when the file passes SQLite's quick check; else what is wrong with it. A check that cannot
    // run for another reason (a lock, no memory) sets `otherError` instead.
    std::string QuickCheck(std::string& otherError) const
    {
        sqlite3_stmt* check = nullptr;
        int rc = sqlite3_prepare_v2(db, QUICK_CHECK, -1, &check, nullptr);
        std::string damage;
        if (rc == SQLITE_OK && (rc = sqlite3_step(check)) == SQLITE_ROW)
        {
            const std::string verdict = ColumnText(check, 0);
            if (verdict != "ok")
                damage = verdict;
            rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK && rc != SQLITE_DONE)
            (IsDamage(LastCode()) ? damage : otherError) = LastError();
        sqlite3_finalize(check);
        return damage;
    }

    // Empty unless the file holds a table called "events" that this log's statements cannot read:
    // another program's table, which the log could never write to. Checked before anything is written,
    // so such a file is set aside as it was.
    std::string ForeignTable() const
    {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(db, EVENTS_TABLE_EXISTS, -1, &statement, nullptr);
        const bool exists = rc == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW;
        sqlite3_finalize(statement);
        if (!exists)
            return {};
        statement = nullptr;
        rc = sqlite3_prepare_v2(db, INSERT_EVENT, -1, &statement, nullptr);
        std::string problem = rc == SQLITE_OK ? std::string() : LastError();
        sqlite3_finalize(statement);
        return problem;
    }
};

SqliteEventLog::SqliteEventLog(std::filesystem::path path, WallClockSource clock)
    : m_Path(std::move(path)), m_Clock(std::move(clock))
{
    try
    {
        std::string damage;
        if (!Open(damage) && !damage.empty())
            SetAsideAndStartAgain(damage);
    }
    catch (const std::exception& e)
    {
        m_Db.reset();
        ReportOpenFailure(e.what());
    }
    catch (...)
    {
        m_Db.reset();
        ReportOpenFailure("unknown error");
    }
}

SqliteEventLog::~SqliteEventLog() = default;

bool SqliteEventLog::IsOpen() const
{
    return m_Db != nullptr;
}

bool SqliteEventLog::Open(std::string& damage)
{
    auto database = std::make_unique<Database>();
    const std::string path = m_Path.string();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    // Each step either succeeds, finds the file damaged, or fails for a reason outside the file.
    const auto fail = [&](const std::string& reason, bool fileToBlame)
    {
        if (fileToBlame)
            damage = reason;
        else
            ReportOpenFailure(reason);
        return false;
    };
    // Through the seam every file of the game writes through, so tests can fail its calls.
    if (sqlite3_open_v2(path.c_str(), &database->db, flags, SeamVfsName()) != SQLITE_OK)
        return fail(database->LastError(), false);
    // SQLite opens a write-protected file read-only without an error; every insert would fail.
    if (sqlite3_db_readonly(database->db, "main") == 1)
        return fail("the file is read-only", false);
    sqlite3_busy_timeout(database->db, BUSY_TIMEOUT_MS);
    std::string checkError;
    if (std::string found = database->QuickCheck(checkError); !found.empty())
        return fail(found, true);
    if (!checkError.empty())
        return fail(checkError, false);
    if (std::string foreign = database->ForeignTable(); !foreign.empty())
        return fail("the events table is not this log's: " + foreign, true);
    // Write-ahead mode is not available on every file system; the rollback journal with normal
    // syncing is the fallback, so the result of this pragma is not checked.
    database->Exec("PRAGMA journal_mode=WAL");
    // The schema version write also proves the folder takes the journal files: a file that can be
    // opened but never written is reported now, not at the first event.
    if (!database->Exec("PRAGMA synchronous=NORMAL") || !database->Exec(CREATE_TABLE) ||
        !database->Exec("PRAGMA user_version=1"))
        return fail(database->LastError(), IsDamage(database->LastCode()));
    if (sqlite3_prepare_v2(database->db, INSERT_EVENT, -1, &database->insert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(database->db, SELECT_EVENTS, -1, &database->select, nullptr) != SQLITE_OK)
        return fail(database->LastError(), IsDamage(database->LastCode()));
    m_Db = std::move(database);
    return true;
}

void SqliteEventLog::SetAsideAndStartAgain(const std::string& damage)
{
    Result<std::filesystem::path> aside = MoveAsideCorrupt(m_Path);
    if (!aside)
        return ReportOpenFailure("the file is damaged (" + damage + ") and " + aside.Error());
    m_AsidePath = aside.Value();
    // The write-ahead file belongs to the damaged file: replayed into a new one it would damage that too.
    const std::string wal = m_Path.string() + "-wal";
    const std::string asideWal = m_AsidePath.string() + "-wal";
    std::error_code ec;
    if (std::filesystem::exists(wal, ec) && std::rename(wal.c_str(), asideWal.c_str()) != 0)
        std::filesystem::remove(wal, ec);
    std::filesystem::remove(m_Path.string() + "-shm", ec);
    Log::Error(EVENT_LOG_TAG, "the event log \"" + m_Path.string() + "\" is damaged (" + damage +
                                  "); moved it aside to \"" + m_AsidePath.string() +
                                  "\" and started a new log");
    std::string again;
    if (!Open(again) && !again.empty())
        ReportOpenFailure("a new log could not be started either: " + again);
}

void SqliteEventLog::ReportOpenFailure(const std::string& reason)
{
    Log::Warning(EVENT_LOG_TAG, "cannot open the event log \"" + m_Path.string() + "\": " + reason +
                                    "; analytics and social events are not recorded in this session");
}

void SqliteEventLog::Append(const EventEntry& entry) noexcept
{
    if (!m_Db)
        return;
    try
    {
        sqlite3_stmt* insert = m_Db->insert;
        const double time = m_Clock ? m_Clock() : WallClock::Now();
        int rc = sqlite3_bind_double(insert, 1, time);
        if (rc == SQLITE_OK)
            rc = BindText(insert, 2, entry.sdk);
        if (rc == SQLITE_OK)
            rc = BindText(insert, 3, entry.kind);
        if (rc == SQLITE_OK)
            rc = BindText(insert, 4, entry.name);
        if (rc == SQLITE_OK)
            rc = entry.value ? sqlite3_bind_double(insert, 5, *entry.value) : sqlite3_bind_null(insert, 5);
        if (rc == SQLITE_OK)
            rc = BindText(insert, 6, entry.parameters);
        if (rc == SQLITE_OK)
            rc = sqlite3_step(insert);
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
        if (rc != SQLITE_DONE && !m_WriteFailureReported)
        {
            m_WriteFailureReported = true;
            Log::Warning(EVENT_LOG_TAG, "an event could not be written to \"" + m_Path.string() + "\": " +
                                            m_Db->LastError() + "; further failures are not reported");
        }
    }
    catch (...)
    {
        // A failing clock or no memory for the message: the entry is lost, the game goes on.
    }
}

std::vector<EventRow> SqliteEventLog::Events(std::int64_t sinceRowId) const
{
    std::vector<EventRow> rows;
    if (!m_Db)
        return rows;
    sqlite3_stmt* select = m_Db->select;
    sqlite3_bind_int64(select, 1, sinceRowId);
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW)
    {
        EventRow row;
        row.rowId = sqlite3_column_int64(select, 0);
        row.time = sqlite3_column_double(select, 1);
        row.sdk = ColumnText(select, 2);
        row.kind = ColumnText(select, 3);
        row.name = ColumnText(select, 4);
        if (sqlite3_column_type(select, 5) != SQLITE_NULL)
            row.value = sqlite3_column_double(select, 5);
        row.parameters = ColumnText(select, 6);
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        Log::Warning(EVENT_LOG_TAG,
                     "reading the event log \"" + m_Path.string() + "\" stopped early: " + m_Db->LastError());
    sqlite3_reset(select);
    return rows;
}

std::int64_t SqliteEventLog::LastRowId() const
{
    if (!m_Db)
        return 0;
    sqlite3_stmt* last = nullptr;
    std::int64_t id = 0;
    if (sqlite3_prepare_v2(m_Db->db, SELECT_LAST_ID, -1, &last, nullptr) == SQLITE_OK &&
        sqlite3_step(last) == SQLITE_ROW)
        id = sqlite3_column_int64(last, 0); // max() of no rows is null, read as 0
    sqlite3_finalize(last);
    return id;
}

} // namespace engine
