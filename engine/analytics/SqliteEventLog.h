#pragma once
// The shipped event log: a SQLite database file with one plain table that any SQLite client reads:
//
//   events(id INTEGER PRIMARY KEY, time REAL, sdk TEXT, kind TEXT, name TEXT, value REAL,
//          parameters TEXT)        -- time in UTC seconds; parameters a JSON object
//
// Every value goes through bound parameters, never into SQL text (names come from game data).
// The file runs in write-ahead mode with normal syncing: a write costs tens of microseconds and an
// entry survives a crash of the game (a power cut may lose the last ones).
// A damaged file (not a database, or failing SQLite's quick check: a truncation, torn pages) is moved
// aside to `<name>.corrupt-<timestamp>` with its write-ahead file, logged as an error, and a new log is
// started, so one bad file never turns analytics off for good. A file that cannot be opened for other
// reasons (missing folder, read-only, locked) is reported once as a warning; every call afterwards is
// dropped without a word. Nothing here throws into the game.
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
    std::int64_t LastRowId() const override;
    // Where a damaged file found at opening was moved; empty when none was.
    const std::filesystem::path& AsidePath() const { return m_AsidePath; }

private:
    struct Database;

    // False with `damage` set when the file is damaged and should be set aside.
    bool Open(std::string& damage);
    void SetAsideAndStartAgain(const std::string& damage);
    void ReportOpenFailure(const std::string& reason);

    std::filesystem::path m_Path;
    WallClockSource m_Clock;
    std::unique_ptr<Database> m_Db; // null when the file could not be opened
    std::filesystem::path m_AsidePath;
    bool m_WriteFailureReported = false;
};

} // namespace engine
