/*
 * Checks the small helpers of the SDK: wrapping level and palette numbers round, short money text,
 * delayed actions and a dictionary stored as two lists. Most of it is tables of inputs with
 * expected results. The delayed actions need a running world, so that test steps one in frames of
 * a tenth of a second and compares scaled with unscaled time.
 */
#include "Modules/SDK-Module/Constants.h"
#include "Modules/SDK-Module/Helper.h"
#include "Modules/SDK-Module/SerializedDictionary.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <climits>

using namespace Tarvix::Tech;

TEST(ConstantsTest, WrapAroundFunctionsFollowTheirExamples)
{
    struct Case
    {
        int (*fn)(int, int, int);
        int current, max, loop, expected;
    };
    // Turns the result object into a plain int so that it fits the table beside the Helper
    // functions. An error becomes -1, which no row expects.
    constexpr auto looping = [](int current, int max, int loop)
    { return Constants::GetLoopingNumber(current, max, loop).ValueOr(-1); };
    // GetLoopingNumber returns to the loop value itself: with max 10 and loop 2 the cycle is 2 to
    // 10, nine levels, so 11 gives 2, 19 gives 10 and 20 gives 2. GetResolvedLevelNumber returns
    // to the level after it: 3 to 10, eight levels, so 11 gives 3 and 19 gives 3 again. Palette
    // indices count from 0, so with 5 palettes and loop 2 the cycle is 2 to 4, and 5 already wraps
    // to 2.
    const Case cases[] = {
        {looping, 10, 10, 2, 10},
        {looping, 11, 10, 2, 2},
        {looping, 12, 10, 2, 3},
        {looping, 19, 10, 2, 10},
        {looping, 20, 10, 2, 2},
        {looping, 11, 10, 1, 1},
        {looping, 25, 10, 1, 5},
        {looping, 3, 10, 5, 3},
        {looping, 7, 10, 10, 7},
        {looping, 15, 10, 10, 10},
        {Helper::GetResolvedLevelNumber, 11, 10, 2, 3},
        {Helper::GetResolvedLevelNumber, 18, 10, 2, 10},
        {Helper::GetResolvedLevelNumber, 19, 10, 2, 3},
        {Helper::GetResolvedLevelNumber, 4, 10, 2, 4},
        {Helper::GetResolvedPaletteIndex, 5, 5, 2, 2},
        {Helper::GetResolvedPaletteIndex, 7, 5, 2, 4},
        {Helper::GetResolvedPaletteIndex, 8, 5, 2, 2},
        {Helper::GetResolvedPaletteIndex, 4, 5, 2, 4},
        {Helper::GetResolvedPaletteIndex, 9, 5, 0, 4},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.fn(c.current, c.max, c.loop), c.expected) << c.current << " " << c.max << " " << c.loop;
    // A huge level number resolves at once instead of subtracting for ever.
    const int far = looping(INT_MAX, 10, 2);
    EXPECT_GE(far, 2);
    EXPECT_LE(far, 10);
}

TEST(ConstantsTest, WrapAroundRejectsLimitsThatNeverTerminate)
{
    EXPECT_EQ(Constants::GetLoopingNumber(11, 10, 0).Error(),
              "the loop-from level 0 must be between 1 and the level count 10");
    // A loop value above the level count is refused, while one equal to it is allowed: 15 with 10
    // and 10 gives 10 in the table above.
    EXPECT_FALSE(Constants::GetLoopingNumber(11, 10, 11));
    EXPECT_FALSE(Constants::GetLoopingNumber(1, 0, 1));
}

TEST(ConstantsTest, ResolvingWithALimitThatNeverWrapsLogsAndStaysInTheList)
{
    engine::LogCapture log;
    // With the loop-after level at the last level no level is left to repeat, so the number is
    // held at 10.
    EXPECT_EQ(Helper::GetResolvedLevelNumber(11, 10, 10), 10);
    EXPECT_EQ(Helper::GetResolvedLevelNumber(11, 10, -1), 10);
    EXPECT_EQ(Helper::GetResolvedLevelNumber(4, 10, 10), 4);
    EXPECT_EQ(Helper::GetResolvedPaletteIndex(6, 5, 5), 4);
    EXPECT_EQ(Helper::GetResolvedPaletteIndex(3, 0, 0), 3) << "nothing to resolve against";
    // The two matches are the calls with 10 as the limit, 11 and 4. The limit is thus reported
    // even when the number would not have needed wrapping.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "the loop-after level 10 must be at least 0 and below the "
                                                 "level count 10"),
              2);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "GetResolvedPaletteIndex"), 2);
}

TEST(ConstantsTest, ShortMoneyForm)
{
    // Decimals are cut off, not rounded: 1999 gives 1.9K and 999999 stays at 999.9K instead of
    // turning into 1000K. A zero decimal is dropped, so 1000 gives 1K.
    const std::pair<float, const char*> cases[] = {
        {0, "0"},           {999, "999"},    {1000, "1K"},      {1550, "1.5K"}, {12345, "12.3K"},
        {999999, "999.9K"}, {1000000, "1M"}, {2460000, "2.4M"}, {1999, "1.9K"}, {150000000, "150M"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Constants::GetCointCountAsString(value), expected) << value;
}

TEST(HelperTest, DelayedActionsRunOnThePersistentHostInScaledTime)
{
    engine::World world;
    engine::HeadlessRunner runner(world, 0.1);
    world.AddSceneToBuild("Other", [](engine::Scene&) {});
    TarvixSDK::Instance();
    engine::Time::SetTimeScale(0.5f);
    double firedAt = -1;
    Helper::ExecuteAfter(2.0f, [&] { firedAt = engine::Time::UnscaledNow(); });
    world.LoadScene(0); // the scheduling scene goes away; the action still runs
    runner.RunUntil([&] { return firedAt >= 0; }, 100);
    // Two scaled seconds at half speed take four unscaled ones, which is 40 frames of 0.1; the
    // limit of 100 leaves room.
    EXPECT_NEAR(firedAt, 4.0, 1e-6);

    bool cancelled = true;
    engine::RoutineHandle h = Helper::ExecuteAfter(1.0f, [&] { cancelled = false; });
    Helper::CancelRoutine(h);
    int nextFrame = 0;
    Helper::ExecuteNextFrame([&] { ++nextFrame; });
    Helper::ExecuteAfter(0.1f, nullptr); // a null action is allowed
    EXPECT_EQ(nextFrame, 0);
    runner.Run(1);
    EXPECT_EQ(nextFrame, 1);
    // 40 frames are 2 scaled seconds, well past the 1 second after which the cancelled action
    // would have run.
    runner.Run(40);
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(nextFrame, 1);
}

TEST(SerializedDictionaryTest, StoredFormRoundTripsAndToleratesUnevenLists)
{
    SerializedDictionary<std::string, int> dict;
    // The third key has no value to go with it and is ignored, leaving a and b.
    dict.keyData = {"a", "b", "a"};
    dict.valueData = {1, 2};
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.size(), 2u);
    // Loading replaces the earlier entries. The repeated x keeps its last value, 3, and the fourth
    // value has no key and is dropped.
    dict.keyData = {"x", "y", "x"};
    dict.valueData = {1, 2, 3, 4};
    dict.OnAfterDeserialize();
    EXPECT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict["x"], 3);
    // Rebuilds both lists from the entries, so the duplicate key and the spare value are gone from
    // the stored form.
    dict.OnBeforeSerialize();
    EXPECT_EQ(dict.keyData, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(dict.valueData, (std::vector<int>{3, 2}));
}
