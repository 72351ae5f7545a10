/*
 * Runs actions later as coroutines on the TarvixSDK instance, and folds level numbers and palette
 * indices that run past the end back into a repeating tail. The delayed calls need that instance
 * to exist. Both folds first check the loop limit, which guarantees a period of at least 1, and a
 * bad limit ends in a logged error and a clamp instead.
 */
#include "Modules/SDK-Module/Helper.h"

#include "Modules/SDK-Module/TarvixSDK.h"

#include "Modules/SDK-Module/WrapAround.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

namespace Tarvix::Tech
{
engine::Routine Helper::AfterSeconds(float time, std::function<void()> action)
{
    // The action is a by-value parameter, so the coroutine frame keeps it alive while the routine
    // is suspended.
    co_await engine::WaitForSeconds{time};
    if (action)
        action();
}

engine::Routine Helper::AfterOneFrame(std::function<void()> action)
{
    co_await engine::NextFrame{};
    if (action)
        action();
}

engine::RoutineHandle Helper::ExecuteAfter(float time, std::function<void()> action)
{
    return TarvixSDK::Instance()->StartRoutine(AfterSeconds(time, std::move(action)));
}

void Helper::ExecuteNextFrame(std::function<void()> action)
{
    TarvixSDK::Instance()->StartRoutine(AfterOneFrame(std::move(action)));
}

void Helper::CancelRoutine(engine::RoutineHandle handle)
{
    TarvixSDK::Instance()->StopRoutine(handle);
}

namespace
{
// A limit that can never wrap leaves the number inside [lowest, highest] (untouched when the range
// is empty), so a bad setting replays the last entry instead of leaving the list.
int ClampedAfterBadLimit(std::string_view what, int current, int lowest, int highest, int loopAfter,
                         std::string_view unit)
{
    engine::Log::Error("Helper",
                       fmt::format("{}: the loop-after {} {} must be at least 0 and below the {} "
                                   "count {}; {} {} is kept within the list",
                                   what, unit, loopAfter, unit, highest - lowest + 1, unit, current));
    // std::clamp requires lowest <= highest, so an empty range, such as 0 to -1 for a zero length,
    // must return before it.
    return highest < lowest ? current : std::clamp(current, lowest, highest);
}
} // namespace

int Helper::GetResolvedLevelNumber(int currentLevelNumber, int maxLevelNumber, int levelToLoopAfterMax)
{
    if (levelToLoopAfterMax < 0 || levelToLoopAfterMax >= maxLevelNumber)
        return ClampedAfterBadLimit("GetResolvedLevelNumber", currentLevelNumber, 1, maxLevelNumber,
                                    levelToLoopAfterMax, "level");
    // With 10 levels looping after 7 the period is 3: level 11 becomes 8, 12 becomes 9, and 14
    // drops two periods to 8.
    const long long period = maxLevelNumber - levelToLoopAfterMax;
    return static_cast<int>(currentLevelNumber -
                            detail::PeriodsAbove(currentLevelNumber, maxLevelNumber, period) * period);
}

int Helper::GetResolvedPaletteIndex(int currentIndex, int maxLength, int indexToLoopAfter)
{
    if (indexToLoopAfter < 0 || indexToLoopAfter >= maxLength)
        return ClampedAfterBadLimit("GetResolvedPaletteIndex", currentIndex, 0, maxLength - 1,
                                    indexToLoopAfter, "index");
    // With length 5 looping after 2 the period is 3: index 5 becomes 2, 7 becomes 4, and 8 becomes
    // 2.
    const long long period = maxLength - indexToLoopAfter;
    // "while index >= length" is "while index > length - 1".
    return static_cast<int>(currentIndex -
                            detail::PeriodsAbove(currentIndex, maxLength - 1, period) * period);
}

} // namespace Tarvix::Tech
