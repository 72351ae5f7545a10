#include "Modules/SDK-Module/Helper.h"

#include "Modules/SDK-Module/TarvixSDK.h"

#include "Modules/SDK-Module/WrapAround.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Tarvix::Tech
{
engine::Routine Helper::AfterSeconds(float time, std::function<void()> action)
{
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

int Helper::GetResolvedLevelNumber(int currentLevelNumber, int maxLevelNumber, int levelToLoopAfterMax)
{
    if (levelToLoopAfterMax < 0 || levelToLoopAfterMax >= maxLevelNumber)
        throw std::invalid_argument(
            fmt::format("GetResolvedLevelNumber: the loop-after level {} must be at least 0 "
                        "and below the level count {}",
                        levelToLoopAfterMax, maxLevelNumber));
    const long long period = maxLevelNumber - levelToLoopAfterMax;
    return static_cast<int>(currentLevelNumber -
                            detail::PeriodsAbove(currentLevelNumber, maxLevelNumber, period) * period);
}

int Helper::GetResolvedPaletteIndex(int currentIndex, int maxLength, int indexToLoopAfter)
{
    if (indexToLoopAfter < 0 || indexToLoopAfter >= maxLength)
        throw std::invalid_argument(
            fmt::format("GetResolvedPaletteIndex: the loop-after index {} must be at least 0 "
                        "and below the palette count {}",
                        indexToLoopAfter, maxLength));
    const long long period = maxLength - indexToLoopAfter;
    // "while index >= length" is "while index > length - 1".
    return static_cast<int>(currentIndex -
                            detail::PeriodsAbove(currentIndex, maxLength - 1, period) * period);
}

} // namespace Tarvix::Tech
