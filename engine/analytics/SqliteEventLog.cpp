#include "engine/analytics/SqliteEventLog.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <string>

namespace engine
{

namespace
{
constexpr const char* TAG = "EventLog";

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
    bool Exec(const char* sql) const { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
};

SqliteEventLog::SqliteEventLog(std::filesystem::path path, WallClockSource clock)
    : m_Path(std::move(path)), m_Clock(std::move(clock))
{
    try
    {
        Open();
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

void SqliteEventLog::Open()
{
    auto database = std::make_unique<Database>();
    const std::string path = m_Path.string();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    if (sqlite3_open_v2(path.c_str(), &database->db, flags, nullptr) != SQLITE_OK)
        return ReportOpenFailure(database->LastError());
    // SQLite opens a write-protected file read-only without an error; every insert would fail.
    if (sqlite3_db_readonly(database->db, "main") == 1)
        return ReportOpenFailure("the file is read-only");
    sqlite3_busy_timeout(database->db, BUSY_TIMEOUT_MS);
    // Write-ahead mode is not available on every file system; the rollback journal with normal
    // syncing is the fallback, so the result of this pragma is not checked.
    database->Exec("PRAGMA journal_mode=WAL");
    // The schema version write also proves the folder takes the journal files: a file that can be
    // opened but never written is reported now, not at the first event.
    if (!database->Exec("PRAGMA synchronous=NORMAL") || !database->Exec(CREATE_TABLE) ||
        !database->Exec("PRAGMA user_version=1"))
        return ReportOpenFailure(database->LastError());
    if (sqlite3_prepare_v2(database->db, INSERT_EVENT, -1, &database->insert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(database->db, SELECT_EVENTS, -1, &database->select, nullptr) != SQLITE_OK)
        return ReportOpenFailure(database->LastError());
    m_Db = std::move(database);
}

void SqliteEventLog::ReportOpenFailure(const std::string& reason)
{
    Log::Warning(TAG, "cannot open the event log \"" + m_Path.string() + "\": " + reason +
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
            Log::Warning(TAG, "an event could not be written to \"" + m_Path.string() +
                                  "\": " + m_Db->LastError() + "; further failures are not reported");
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
        Log::Warning(TAG,
                     "reading the event log \"" + m_Path.string() + "\" stopped early: " + m_Db->LastError());
    sqlite3_reset(select);
    return rows;
}

} // namespace engine
