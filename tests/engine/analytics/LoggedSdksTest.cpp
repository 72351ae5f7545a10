/*
 * Checks that calls on the analytics and social SDKs end up as rows in an event log, and that the
 * pair can be installed as the current SDKs and removed again. In the fixture both SDKs write to
 * one in-memory log stamped by a hand-moved clock, so a test makes a call and reads the row back.
 * The remaining tests cover the JSON text of event parameters and the object that owns a log
 * together with its two SDKs.
 */
#include "engine/analytics/EventJson.h"
#include "engine/analytics/LocalSdks.h"
#include "engine/analytics/LoggedAnalytics.h"
#include "engine/analytics/LoggedSocialSdk.h"
#include "engine/analytics/MemoryEventLog.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>

namespace
{
using namespace engine;

// One call and the row it must leave. An empty value means the row has none, and null parameters
// stand for an empty JSON object.
struct CallCase
{
    const char* what;
    std::function<void(LoggedAnalytics&, LoggedSocialSdk&)> call;
    const char* sdk;
    const char* kind;
    const char* name;
    std::optional<double> value;
    nlohmann::json parameters;
};

// The declaration order matters: the log takes its time source from the clock, and both SDKs take
// the log.
class LoggedSdksTest : public testing::Test
{
protected:
    ManualWallClock m_Clock{1000.0};
    MemoryEventLog m_Log{m_Clock.Source()};
    LoggedAnalytics m_Analytics{m_Log};
    LoggedSocialSdk m_Social{m_Log};
};

// The cases run on one shared fixture, so the start-up calls in the table also show that the other
// calls are logged the same way whether they come before or after them.
TEST_F(LoggedSdksTest, EveryCallIsRecordedAsOneEntryOfItsKind)
{
    const CallCase cases[] = {
        {"analytics start-up", [](auto& a, auto&) { a.Initialize(); }, "analytics", "initialize", "", {}, {}},
        {"level start",
         [](auto& a, auto&) { a.AddProgressionEvent(ProgressionStatus::Start, "Level-1"); },
         "analytics",
         "progression_start",
         "Level-1",
         {},
         {}},
        {"level complete",
         [](auto& a, auto&) { a.AddProgressionEvent(ProgressionStatus::Complete, "Level-12"); },
         "analytics",
         "progression_complete",
         "Level-12",
         {},
         {}},
        {"level fail",
         [](auto& a, auto&) { a.AddProgressionEvent(ProgressionStatus::Fail, "Level-3"); },
         "analytics",
         "progression_fail",
         "Level-3",
         {},
         {}},
        {"design event",
         [](auto& a, auto&) { a.AddDesignEvent("Inventory_GetCoins"); },
         "analytics",
         "design",
         "Inventory_GetCoins",
         {},
         {}},
        {"design event with a value",
         [](auto& a, auto&) { a.AddDesignEvent("coins", 2.5); },
         "analytics",
         "design",
         "coins",
         2.5,
         {}},
        {"custom dimension",
         [](auto& a, auto&) { a.SetCustomDimension01("SOME_ABT3"); },
         "analytics",
         "dimension",
         "SOME_ABT3",
         {},
         {{"index", 1}}},
        {"social start-up",
         [](auto&, auto& s) { s.Init(nullptr, nullptr); },
         "social",
         "initialize",
         "",
         {},
         {}},
        {"app activation", [](auto&, auto& s) { s.ActivateApp(); }, "social", "activate", "", {}, {}},
        {"app event",
         [](auto&, auto& s) {
             s.LogAppEvent("fb_mobile_level_achieved", std::nullopt, {{"Level", "Level-3"}, {"Success", 0}});
         },
         "social",
         "app_event",
         "fb_mobile_level_achieved",
         {},
         {{"Level", "Level-3"}, {"Success", 0}}},
        {"app event with a value and mixed parameters",
         [](auto&, auto& s) {
             // The count goes in as an unsigned 3 and is compared with a signed 3 after parsing;
             // the JSON library compares integers by value, so the two are equal.
             s.LogAppEvent("purchase", 4.99, {{"count", 3u}, {"ratio", 0.5}, {"what", "hat"}});
         },
         "social",
         "app_event",
         "purchase",
         4.99,
         {{"count", 3}, {"ratio", 0.5}, {"what", "hat"}}},
    };
    for (const CallCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Without this the second case would find two rows, and row 0 would belong to the first.
        m_Log.Clear();
        c.call(m_Analytics, m_Social);
        ASSERT_EQ(m_Log.Rows().size(), 1u);
        const EventRow& row = m_Log.Rows()[0];
        EXPECT_EQ(row.sdk, c.sdk);
        EXPECT_EQ(row.kind, c.kind);
        EXPECT_EQ(row.name, c.name);
        // Both sides are optionals, so a row that stored 0 where no value was given would fail
        // here.
        EXPECT_EQ(row.value, c.value);
        // The text is parsed before comparing, so neither key order nor spacing matters.
        EXPECT_EQ(nlohmann::json::parse(row.parameters),
                  c.parameters.is_null() ? nlohmann::json::object() : c.parameters);
        // An exact comparison works because nothing in this test advances the clock.
        EXPECT_EQ(row.time, 1000.0);
    }
}

TEST_F(LoggedSdksTest, EntriesCarryTheClockTimeAndIncreasingRowIds)
{
    m_Analytics.AddDesignEvent("a");
    m_Clock.Advance(2.5);
    m_Analytics.AddDesignEvent("b");
    ASSERT_EQ(m_Log.Rows().size(), 2u);
    // The times are 1000.0 and 1002.5, both exact in binary, so the difference is exactly 2.5.
    EXPECT_EQ(m_Log.Rows()[1].time - m_Log.Rows()[0].time, 2.5);
    EXPECT_LT(m_Log.Rows()[0].rowId, m_Log.Rows()[1].rowId);
    // The argument is exclusive: asking from the first row's id returns the second row alone.
    ASSERT_EQ(m_Log.Events(m_Log.Rows()[0].rowId).size(), 1u);
    EXPECT_EQ(m_Log.Events(m_Log.Rows()[0].rowId)[0].name, "b");
}

TEST_F(LoggedSdksTest, InitialisationIsReportedThroughTheCallbackAndTheQueries)
{
    EXPECT_FALSE(m_Social.IsInitialized());
    EXPECT_FALSE(m_Analytics.IsInitialized());
    bool initialisedInCallback = false;
    std::vector<bool> shown;
    // The callback asks the SDK itself, so this pins the order inside Init: the initialised state
    // is set before the game is told. No frame is run here, so the callback must have come by the
    // time the result is checked.
    m_Social.Init([&] { initialisedInCallback = m_Social.IsInitialized(); },
                  [&](bool isGameShown) { shown.push_back(isGameShown); });
    m_Analytics.Initialize();
    EXPECT_TRUE(initialisedInCallback);
    EXPECT_TRUE(m_Analytics.IsInitialized());
    m_Social.ReportGameShown(false);
    m_Social.ReportGameShown(true);
    // Each report reaches the game with its own flag and in order; a hidden game is reported as
    // well as a shown one.
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
}

TEST_F(LoggedSdksTest, AThrowingGameCallbackDoesNotEscapeTheSdk)
{
    LogCapture capture;
    EXPECT_NO_THROW(m_Social.Init([] { throw std::runtime_error("game bug"); },
                                  [](bool) { throw std::runtime_error("game bug"); }));
    EXPECT_NO_THROW(m_Social.ReportGameShown(false));
    // One warning for each throwing callback, the first from Init and the second from the report,
    // both carrying the exception's text.
    EXPECT_EQ(capture.Count(LogLevel::Warning, "game bug"), 2);
    // A throw in the game's callback does not undo the initialisation.
    EXPECT_TRUE(m_Social.IsInitialized());
}

TEST(EventJsonTest, WholeNumbersStayWholeAndNonFiniteNumbersBecomeNull)
{
    // The big number is 2^53 + 1, which a double cannot hold: a detour through double would give
    // back ...992 instead of ...993. JSON has no way to write NaN, so null takes its place.
    const nlohmann::json json = nlohmann::json::parse(EventParametersToJson(
        {{"int", 7}, {"big", 9007199254740993LL}, {"real", 1.0}, {"nan", std::nan("")}}));
    EXPECT_TRUE(json["int"].is_number_integer());
    EXPECT_EQ(json["big"].get<long long>(), 9007199254740993LL);
    // 1.0 has to keep its fraction in the text, or it would be parsed back as an integer.
    EXPECT_TRUE(json["real"].is_number_float());
    EXPECT_TRUE(json["nan"].is_null());
    EXPECT_EQ(EventParametersToJson({}), "{}");
}

TEST(LocalSdksTest, InstallsItsSdksAsCurrentAndRestoresThePreviousOnes)
{
    MemoryEventLog otherLog;
    LoggedAnalytics otherAnalytics(otherLog);
    // One previous SDK is set and the other is null, so the restore is checked for both.
    IAnalyticsSdk::SetCurrent(&otherAnalytics);
    ISocialSdk::SetCurrent(nullptr);
    {
        LocalSdks sdks(std::make_unique<MemoryEventLog>());
        EXPECT_EQ(IAnalyticsSdk::Current(), &sdks.Analytics());
        EXPECT_EQ(ISocialSdk::Current(), &sdks.Social());
        IAnalyticsSdk::Current()->AddDesignEvent("through the current sdk");
        ASSERT_EQ(sdks.Log().Events().size(), 1u);
        EXPECT_TRUE(otherLog.Rows().empty());
    }
    // Leaving the block destroyed the installed pair, and its destructor put back the earlier
    // pointers, the null one included.
    EXPECT_EQ(IAnalyticsSdk::Current(), &otherAnalytics);
    EXPECT_EQ(ISocialSdk::Current(), nullptr);
    // The current pointer is global and otherAnalytics is local, so it is cleared before it would
    // dangle into later tests.
    IAnalyticsSdk::SetCurrent(nullptr);
}

TEST(LocalSdksTest, WithoutALogCallsAreKeptInMemory)
{
    // A null log is accepted: Log() still returns a usable one, and the call can be read back from
    // it.
    LocalSdks sdks(nullptr);
    sdks.Social().ActivateApp();
    EXPECT_EQ(sdks.Log().Events().size(), 1u);
}

} // namespace
