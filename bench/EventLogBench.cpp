// What one analytics call costs the frame when it lands in the SQLite event log, next to the same
// insert with the library's default journal (rollback, full sync) and with one transaction per frame
// of ten calls. Times are wall-clock: waiting for the disk is the cost being measured.
#include "ScratchDir.h"

#include "engine/analytics/LoggedAnalytics.h"
#include "engine/analytics/LoggedSocialSdk.h"
#include "engine/analytics/MemoryEventLog.h"
#include "engine/analytics/SqliteEventLog.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace
{
// Locals are destroyed in reverse order, so the log goes before the scratch folder that holds its
// database.
void BM_EventLog_AppEvent_Sqlite(benchmark::State& state)
{
    bench::ScratchDir dir;
    engine::SqliteEventLog log(dir.Path() / "events.db");
    engine::LoggedSocialSdk social(log);
    // After SkipWithError the loop below runs no iterations, and the run is reported as an error.
    if (!log.IsOpen())
        state.SkipWithError("cannot open the event log");
    for (auto _ : state)
        social.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"Level", "Level-12"}, {"Success", 1}});
}
BENCHMARK(BM_EventLog_AppEvent_Sqlite)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_EventLog_AppEvent_Memory(benchmark::State& state)
{
    engine::MemoryEventLog log;
    engine::LoggedSocialSdk social(log);
    for (auto _ : state)
    {
        social.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"Level", "Level-12"}, {"Success", 1}});
        // Keeps memory bounded however many iterations are run; the occasional clearing is part of
        // the measured time.
        if (log.Rows().size() > 100000)
            log.Clear();
    }
}
BENCHMARK(BM_EventLog_AppEvent_Memory)->Unit(benchmark::kMicrosecond);

// The same row through a plain connection: `pragmas` run first, `perFrame` inserts share a commit.
void InsertRaw(benchmark::State& state, const char* pragmas, int perFrame)
{
    bench::ScratchDir dir;
    sqlite3* db = nullptr;
    sqlite3_open((dir.Path() / "raw.db").string().c_str(), &db);
    // Runs ahead of the table's creation and outside a transaction, where SQLite allows the
    // journal mode to change.
    sqlite3_exec(db, pragmas, nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE events(id INTEGER PRIMARY KEY, time REAL, sdk TEXT, kind TEXT, name TEXT, "
                 "value REAL, parameters TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    // Prepared once, so parsing the SQL stays out of the timed loop.
    sqlite3_prepare_v2(
        db, "INSERT INTO events(time, sdk, kind, name, value, parameters) VALUES(?1,?2,?3,?4,?5,?6)", -1,
        &insert, nullptr);
    for (auto _ : state)
    {
        // Without BEGIN, SQLite commits every insert by itself. With perFrame 10, the ten inserts
        // share the one COMMIT below.
        if (perFrame > 1)
            sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (int i = 0; i < perFrame; ++i)
        {
            sqlite3_bind_double(insert, 1, 1700000000.0);
            // SQLITE_STATIC tells SQLite not to copy the text, which holds here because string
            // literals outlive the statement.
            sqlite3_bind_text(insert, 2, "social", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 3, "app_event", -1, SQLITE_STATIC);
            sqlite3_bind_text(insert, 4, "fb_mobile_level_achieved", -1, SQLITE_STATIC);
            sqlite3_bind_null(insert, 5);
            sqlite3_bind_text(insert, 6, "{\"Level\":\"Level-12\",\"Success\":1}", -1, SQLITE_STATIC);
            sqlite3_step(insert);
            // A stepped statement must be reset before its parameters can be bound again in the
            // next round.
            sqlite3_reset(insert);
        }
        if (perFrame > 1)
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    // One iteration is a whole frame, so its time covers perFrame inserts, while the item rate
    // counts single rows: 1000 iterations of 10 give 10000 items.
    state.SetItemsProcessed(state.iterations() * perFrame);
    // Comes before the close, because sqlite3_close refuses with SQLITE_BUSY while a prepared
    // statement is left.
    sqlite3_finalize(insert);
    sqlite3_close(db);
}

void BM_SqliteInsert_DefaultJournalFullSync(benchmark::State& state)
{
    InsertRaw(state, "", 1);
}
BENCHMARK(BM_SqliteInsert_DefaultJournalFullSync)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SqliteInsert_WalNormalSync(benchmark::State& state)
{
    InsertRaw(state, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", 1);
}
BENCHMARK(BM_SqliteInsert_WalNormalSync)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SqliteInsert_WalNormalSync_TenPerFrameTransaction(benchmark::State& state)
{
    // The reported time is for ten rows, so divide it by ten to compare with the single-insert
    // runs.
    InsertRaw(state, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", 10);
}
BENCHMARK(BM_SqliteInsert_WalNormalSync_TenPerFrameTransaction)->UseRealTime()->Unit(benchmark::kMicrosecond);
} // namespace
