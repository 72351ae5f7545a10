/*
 * Checks WallClock::Now against the C library's clock, and then with manual clocks installed by
 * nested scopes. Each scope puts back the source it found.
 */
#include "engine/core/WallClock.h"

#include <gtest/gtest.h>

#include <ctime>

namespace
{
using namespace engine;

TEST(WallClockTest, TheSystemClockReadsUtcSecondsSinceTheEpoch)
{
    const double before = static_cast<double>(std::time(nullptr));
    const double now = WallClock::Now();
    // std::time counts whole seconds while Now may carry a fraction, hence the slack; the upper
    // margin is wider to allow for a slow machine.
    EXPECT_GE(now, before - 1.0);
    EXPECT_LE(now, before + 5.0);
}

TEST(WallClockTest, AnInjectedClockIsReadUntilItsScopeEndsThenThePreviousOneComesBack)
{
    ManualWallClock outer(100.75);
    ManualWallClock inner(-3.5);
    {
        ScopedWallClock outerScope(outer.Source());
        EXPECT_EQ(WallClock::Now(), 100.75);
        EXPECT_EQ(WallClock::NowWholeSeconds(), 100);
        {
            ScopedWallClock innerScope(inner.Source());
            EXPECT_EQ(WallClock::Now(), -3.5);
            EXPECT_EQ(WallClock::NowWholeSeconds(), -4); // rounded down, not towards zero
        }
        // The installed source follows its clock live: 100.75 + 86400 = 86500.75, which a double
        // holds exactly.
        outer.Advance(86400.0);
        EXPECT_EQ(WallClock::Now(), 86500.75);
    }
    EXPECT_GT(WallClock::Now(), 1.0e9); // the system clock again
}

} // namespace
