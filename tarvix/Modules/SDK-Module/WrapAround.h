#pragma once
// The arithmetic shared by the wrap-around functions.

namespace Tarvix::Tech::detail
{

// How many periods to subtract from `value` so that it is no longer above `limit`: the closed form of
// "while value > limit, subtract period".
inline long long PeriodsAbove(long long value, long long limit, long long period)
{
    return value > limit ? (value - limit + period - 1) / period : 0;
}

} // namespace Tarvix::Tech::detail
