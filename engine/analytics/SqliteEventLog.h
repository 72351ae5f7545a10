#pragma once
// The shipped event log: a SQLite database file with one plain table that any SQLite client reads:
//
//   events(id INTEGER PRIMARY KEY, time REAL, sdk TEXT, kind TEXT, name TEXT, value REAL,
//          parameters TEXT)        -- time in UTC seconds; parameters a JSON object
//
// Every value goes through bound parameters, never into SQL text (names come from game data).
// The file runs in write-ahead mode with normal syncing: a write costs tens of microseconds and an
// entry survives a crash of the game (a power cut may lose the last ones).
// A file that cannot be opened (missing folder, read-only, not a database) is reported once as a
// warning; every call afterwards is dropped without a word. Nothing here throws into the game.
#include "engine/analytics/EventLog.h"
#include "engine/core/WallClock.h"

#include <filesystem>
#include <memory>

namespace engine
{

class SqliteEventLog final : public IEventLog
{
public:
    // Opens or creates the file. An empty clock reads the process wall clock.
    explicit SqliteEventLog(std::filesystem::path path, WallClockSource clock = {});
    ~SqliteEventLog() override;
    SqliteEventLog(const SqliteEventLog&) = delete;
    SqliteEventLog& operator=(const SqliteEventLog&) = delete;

    bool IsOpen() const;
    const std::filesystem::path& Path() const { return m_Path; }

    void Append(const EventEntry& entry) noexcept override;
    std::vector<EventRow> Events(std::int64_t sinceRowId = 0) const override;

private:
    struct Database;

    void Open();
    void ReportOpenFailure(const std::string& reason);

    std::filesystem::path m_Path;
    WallClockSource m_Clock;
    std::unique_ptr<Database> m_Db; // null when the file could not be opened
    bool m_WriteFailureReported = false;
};

} // namespace engine
