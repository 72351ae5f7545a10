/*
 * Checks the slow-motion manager, which changes the global time scale and keeps the physics step
 * in proportion, and the parser that reads its configurations. The manager tests advance the clock
 * in fixed frames: SlowTimeFor slows time and schedules a restore with a callback, SlowTime slows
 * without an end of its own, and ResetTime goes back to normal at once. Restores are counted in
 * game time, so the real wait depends on the scale in force. The parser tests need no world and
 * look at the values and error texts returned.
 */
#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "Modules/SDK-Module/Managers/TimeConfigAsset.h"
#include "engine/core/AssetDir.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

// Named, not anonymous: this file shares a unity batch with others that use the same short names.
namespace timemanagertest
{
using Kind = Bindings::TimeConfig;
// One frame of real time, also the unit in which the tests state their timing tolerance.
constexpr double FRAME = 1.0 / 60.0;

class TimeManagerTest : public ::testing::Test
{
protected:
    // A manager with the given entries, initialised and started (scale 1, step 0.02).
    TimeManager* Make(std::vector<TimeManager::TimeConfigData> datas)
    {
        // Overwrites the manager pointer without destroying the object made before, so a test that
        // calls this in a loop removes the old one itself. The entries are filled in before Init,
        // and the single frame lets the start set the clock.
        manager = world.CreateObject("TimeManager")->AddComponent<TimeManager>();
        manager->m_TimeConfigDatas = std::move(datas);
        manager->Init();
        runner.Run(1);
        return manager;
    }
    std::function<void()> Count(int& calls)
    {
        // Holds a reference to the counter, which must therefore live as long as frames may still
        // run the callback.
        return [&calls] { ++calls; };
    }
    static float Scale() { return engine::Time::TimeScale(); }
    static float Step() { return engine::Time::FixedDeltaTime(); }

    engine::World world;
    engine::HeadlessRunner runner{world, FRAME};
    TimeManager* manager = nullptr;
};

TEST_F(TimeManagerTest, StartNormalisesTheClockSetBySomeoneElse)
{
    // The clock is process-wide, so odd values left by other code are there before the manager
    // starts. Its start overwrites both, which also keeps the tests here independent of each
    // other.
    engine::Time::SetTimeScale(0.25f);
    engine::Time::SetFixedDeltaTime(0.1f);
    Make({});
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Step(), 0.02f);
}

TEST_F(TimeManagerTest, TimedSlowMotionRestoresAfterItsGameTimeAndCallsBackOnce)
{
    struct Case
    {
        float scale, duration;
        double realSeconds; // duration / scale
    };
    // Durations are game time: 0.3 s at scale 0.4 takes 0.3 / 0.4 = 0.75 s of real time. In the
    // scale 1 row nothing slows down, yet the callback must still come after the duration.
    const Case cases[] = {{0.4f, 0.3f, 0.75}, {0.5f, 0.5f, 1.0}, {0.25f, 0.1f, 0.4}, {1.0f, 0.5f, 0.5}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << " duration " << c.duration);
        Make({{Kind::DefaultSlowMo, c.scale, c.duration}});
        int calls = 0;
        manager->SlowTimeFor(Kind::DefaultSlowMo, Count(calls));
        EXPECT_FLOAT_EQ(Scale(), c.scale); // at once
        // The step shrinks with the scale, for instance 0.02 * 0.4 = 0.008, so the number of
        // physics steps per real second stays the same.
        EXPECT_FLOAT_EQ(Step(), 0.02f * c.scale);
        // Looks three frames (0.05 s) before the due time and three after, as the restore lands on
        // a frame boundary. In the first row time is still slow at 0.70 s and normal by 0.80 s.
        runner.RunSeconds(c.realSeconds - 3 * FRAME);
        EXPECT_FLOAT_EQ(Scale(), c.scale);
        EXPECT_EQ(calls, 0);
        runner.RunSeconds(6 * FRAME);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
        EXPECT_FLOAT_EQ(Step(), 0.02f);
        EXPECT_EQ(calls, 1);
        runner.RunSeconds(2.0);
        EXPECT_EQ(calls, 1);
        // Takes the manager away before the next case makes another that would write to the same
        // clock.
        world.DestroyImmediate(&manager->GetSceneObject());
    }
}

TEST_F(TimeManagerTest, ANewerTimedSlowMotionReplacesThePendingOne)
{
    Make({{Kind::DefaultSlowMo, 0.4f, 0.3f}});
    int first = 0, second = 0;
    manager->SlowTimeFor(Kind::DefaultSlowMo, Count(first));
    runner.RunSeconds(0.1);
    // Now counts game time, so the wait measured from here compares directly with the configured
    // duration.
    const double secondCall = engine::Time::Now();
    manager->SlowTimeFor(Kind::DefaultSlowMo, Count(second));
    // The first restore would have come 0.3 s of game time after the first call.
    runner.RunUntil([] { return engine::Time::TimeScale() == 1.0f; }, 600);
    // By the second call 0.1 s of real time had used up 0.04 s of game time. Had the first restore
    // survived, the difference would be about 0.26 instead of 0.3. The tolerance is one frame of
    // game time at scale 0.4.
    EXPECT_NEAR(engine::Time::Now() - secondCall, 0.3, 0.4 * FRAME + 1e-6);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    runner.RunSeconds(1.0);
    EXPECT_EQ(first, 0);
}

TEST_F(TimeManagerTest, APauseDuringAPendingRestoreEndsWithItUnlessThePauseStopsTime)
{
    struct Case
    {
        float pauseScale;
        bool restoredLater;
    };
    for (const Case c : {Case{0.1f, true}, Case{0.0f, false}})
    {
        SCOPED_TRACE(c.pauseScale);
        Make({{Kind::DefaultSlowMo, 0.4f, 0.3f}, {Kind::Pause, c.pauseScale, 0.3f}});
        int calls = 0;
        manager->SlowTimeFor(Kind::DefaultSlowMo, Count(calls));
        runner.RunSeconds(0.25);
        // After 0.25 s at scale 0.4, 0.1 s of game time is gone and 0.2 s remain. At pause scale
        // 0.1 those take 2 s of real time, well within the 10 s below; at scale 0 they never pass,
        // so the restore stays pending.
        manager->SlowTime(Kind::Pause);
        EXPECT_FLOAT_EQ(Scale(), c.pauseScale);
        EXPECT_GT(Step(), 0.0f); // the engine needs a positive step, even at scale 0
        runner.RunSeconds(10.0);
        EXPECT_EQ(Scale() == 1.0f, c.restoredLater);
        EXPECT_EQ(calls, c.restoredLater ? 1 : 0);
        // In the stopped case this is what gets time going again; destroying the manager then
        // drops the restore that is still pending.
        manager->ResetTime();
        EXPECT_FLOAT_EQ(Step(), 0.02f);
        world.DestroyImmediate(&manager->GetSceneObject());
    }
}

TEST_F(TimeManagerTest, ResetDuringAPendingRestoreIsImmediateAndTheRestoreStillCallsBack)
{
    Make({{Kind::DefaultSlowMo, 0.4f, 0.3f}});
    int calls = 0;
    manager->SlowTimeFor(Kind::DefaultSlowMo, Count(calls));
    runner.RunSeconds(0.25); // 0.1 s of game time passed; 0.2 s remain, now at full speed
    manager->ResetTime();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_FLOAT_EQ(Step(), 0.02f);
    // Uses 0.15 s of the remaining 0.2 s at full speed, which leaves 0.05 s: resetting did not
    // cancel the restore.
    runner.RunSeconds(0.15);
    EXPECT_EQ(calls, 0);
    manager->SlowTime(Kind::DefaultSlowMo); // open-ended, but the pending restore ends it
    // The last 0.05 s at scale 0.4 take 0.125 s of real time, so 0.3 s is enough for the restore
    // to fire and end the new slow motion.
    runner.RunSeconds(0.3);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(TimeManagerTest, OpenEndedSlowMotionStaysUntilReset)
{
    Make({{Kind::DefaultSlowMo, 0.4f, 0.3f}, {Kind::Pause, 0.05f, 1.0f}});
    manager->SlowTime(Kind::Pause);
    EXPECT_FLOAT_EQ(Step(), 0.001f);
    // SlowTime ignores the entry's duration. If it were used, 1.0 s at scale 0.05 would end after
    // 20 s, so 30 s is long enough to notice.
    runner.RunSeconds(30.0);
    EXPECT_FLOAT_EQ(Scale(), 0.05f);
    manager->SlowTime(Kind::DefaultSlowMo);
    EXPECT_FLOAT_EQ(Scale(), 0.4f);
    manager->ResetTime();
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(TimeManagerTest, LaterEntriesOfAKindReplaceEarlierOnes)
{
    // The manager quietly keeps the last entry of a kind, whereas the parser reports a repeated
    // kind as an error.
    Make({{Kind::DefaultSlowMo, 0.4f, 0.3f}, {Kind::DefaultSlowMo, 0.2f, 0.3f}});
    manager->SlowTime(Kind::DefaultSlowMo);
    EXPECT_FLOAT_EQ(Scale(), 0.2f);
}

TEST_F(TimeManagerTest, AMissingKindIsReportedAndNeitherSlowsNorCancelsThePendingRestore)
{
    Make({{Kind::DefaultSlowMo, 0.4f, 0.3f}});
    int calls = 0, never = 0;
    manager->SlowTimeFor(Kind::DefaultSlowMo, Count(calls));
    engine::LogCapture log;
    manager->SlowTime(Kind::Pause);
    manager->SlowTimeFor(Kind::Pause, Count(never));
    // One error for each of the two calls; the manager does not fall back to another kind's entry.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Pause\""), 2);
    EXPECT_FLOAT_EQ(Scale(), 0.4f);
    // The restore is due 0.75 s after the first call, so it fires in this second, and its callback
    // is the only one to run.
    runner.RunSeconds(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(never, 0);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(TimeManagerTest, ThePendingRestoreDiesWithTheManagersObject)
{
    Make({{Kind::DefaultSlowMo, 0.4f, 0.3f}});
    int calls = 0;
    manager->SlowTimeFor(Kind::DefaultSlowMo, Count(calls));
    world.Destroy(&manager->GetSceneObject());
    // Far beyond the 0.75 s after which the restore would have come.
    runner.RunSeconds(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(Scale(), 0.4f); // the scale is global: it stays until the next writer
}

TEST(TimeConfigAssetTest, ReadsEntriesWithDefaultsForWhatIsLeftOut)
{
    // The first entry names just its kind and so shows both defaults, 0.4 and 0.3. The second
    // gives a whole number for the scale, which is accepted, and 0 is allowed because its kind is
    // Pause.
    const TimeConfigLoad load = ParseTimeConfigs("TimeConfigs.json", R"({"TimeConfigDatas": [
        {"TimeConfig": "DefaultSlowMo"},
        {"TimeConfig": "Pause", "SlowMotionTimeScale": 0, "SlowMotionDuration": 2.5}]})");
    ASSERT_TRUE(load.Ok()) << (load.errors.empty() ? "" : load.errors.front());
    ASSERT_EQ(load.datas.size(), 2u);
    EXPECT_EQ(load.datas[0].TimeConfig, Kind::DefaultSlowMo);
    EXPECT_FLOAT_EQ(load.datas[0].SlowMotionTimeScale, 0.4f);
    EXPECT_FLOAT_EQ(load.datas[0].SlowMotionDuration, 0.3f);
    EXPECT_EQ(load.datas[1].TimeConfig, Kind::Pause);
    EXPECT_FLOAT_EQ(load.datas[1].SlowMotionTimeScale, 0.0f);
    EXPECT_FLOAT_EQ(load.datas[1].SlowMotionDuration, 2.5f);
}

TEST(TimeConfigAssetTest, EachMistakeNamesFileFieldAndValue)
{
    // The expected text is searched for within the first error, so a row may give only the part
    // that matters. The first row pins the file name as well.
    struct Case
    {
        const char* json;
        const char* expected;
    };
    // The allowed scale depends on the kind: Pause may go down to 0, DefaultSlowMo only to 0.05.
    // Values that are each in range can still fail together: 5 s of game time at scale 0.1 would
    // last 5 / 0.1 = 50 s for the player. The last row is broken JSON and checks just for the file
    // name, leaving the wording of the syntax error open.
    const Case cases[] = {
        {R"({"TimeConfigDatas": [{"TimeConfig": "SlowMo"}]})",
         "TimeConfigs.json: field \"TimeConfigDatas[0].TimeConfig\": unknown time configuration \"SlowMo\""},
        {R"({"TimeConfigDatas": [{"TimeConfig": "Pause", "SlowMotionTimeScale": -1}]})",
         "field \"TimeConfigDatas[0].SlowMotionTimeScale\": -1 is outside 0..1 (0 stops time)"},
        {R"({"TimeConfigDatas": [{"TimeConfig": "Pause", "SlowMotionDuration": -0.5}]})",
         "field \"TimeConfigDatas[0].SlowMotionDuration\": -0.5 is outside 0..10"},
        {R"({"TimeConfigDatas": [{"TimeConfig": "DefaultSlowMo", "SlowMotionTimeScale": 0}]})",
         "field \"TimeConfigDatas[0].SlowMotionTimeScale\": 0 is outside 0.05..1: time must go on in slow "
         "motion, or the level can never finish"},
        {R"({"TimeConfigDatas": [{"TimeConfig": "DefaultSlowMo", "SlowMotionTimeScale": 3}]})",
         "field \"TimeConfigDatas[0].SlowMotionTimeScale\": 3 is outside 0.05..1"},
        {R"({"TimeConfigDatas": [{"TimeConfig": "DefaultSlowMo", "SlowMotionTimeScale": 0.1,
                                  "SlowMotionDuration": 5}]})",
         "field \"TimeConfigDatas[0].SlowMotionDuration\": 5 s of game time at scale 0.1 lasts 50.0 s"},
        {R"({"TimeConfigDatas": [{"TimeConfig": "Pause"}, {"TimeConfig": "Pause"}]})",
         "field \"TimeConfigDatas[1].TimeConfig\": \"Pause\" is listed again (first at TimeConfigDatas[0])"},
        {R"({"TimeConfigDatas": [{"TimeConfig": "Pause", "SlowMotionScale": 0.1}]})",
         "field \"TimeConfigDatas[0].SlowMotionScale\": unknown field"},
        {R"({"TimeConfigDatas": [{"SlowMotionTimeScale": 0.1}]})",
         "field \"TimeConfigDatas[0].TimeConfig\": missing"},
        {R"({"TimeConfigDatas": [{"TimeConfig": 1}]})",
         "field \"TimeConfigDatas[0].TimeConfig\": expected string"},
        {R"({"TimeConfigDatas": [)", "TimeConfigs.json"},
    };
    for (const Case& c : cases)
    {
        const TimeConfigLoad load = ParseTimeConfigs("TimeConfigs.json", c.json);
        EXPECT_FALSE(load.Ok()) << c.json;
        // Stops the test here on an empty list, since front() below needs an element.
        ASSERT_FALSE(load.errors.empty()) << c.json;
        EXPECT_NE(load.errors.front().find(c.expected), std::string::npos)
            << c.json << "\n  got: " << load.errors.front();
    }
}

TEST(TimeConfigAssetTest, AScaleOrDurationOutOfRangeIsReportedAndItsDefaultUsed)
{
    const TimeConfigLoad load = ParseTimeConfigs(
        "TimeConfigs.json", R"({"TimeConfigDatas": [{"TimeConfig": "DefaultSlowMo", "SlowMotionTimeScale": 0,
                                                     "SlowMotionDuration": 1e9},
                                                    {"TimeConfig": "Pause", "SlowMotionTimeScale": 0}]})");
    // The two errors are the first entry's scale and its duration; the Pause entry's 0 adds none.
    // A failed load still fills datas, with each bad value replaced by its default, so callers
    // must look at Ok() and not at whether entries came back.
    EXPECT_EQ(load.errors.size(), 2u);
    ASSERT_EQ(load.datas.size(), 2u);
    EXPECT_FLOAT_EQ(load.datas[0].SlowMotionTimeScale, 0.4f); // a game that loads it anyway can finish
    EXPECT_FLOAT_EQ(load.datas[0].SlowMotionDuration, 0.3f);
    EXPECT_FLOAT_EQ(load.datas[1].SlowMotionTimeScale, 0.0f) << "the pause may stop time";
}

TEST(TimeConfigAssetTest, TheShippedExampleLoads)
{
    const TimeConfigLoad load = LoadTimeConfigs(engine::AssetDirectory() / "time/TimeConfigs.json");
    EXPECT_TRUE(load.Ok()) << (load.errors.empty() ? "" : load.errors.front());
    // Tied to the asset's content: adding or removing an entry there means changing this count.
    EXPECT_EQ(load.datas.size(), 2u);
}
} // namespace timemanagertest
