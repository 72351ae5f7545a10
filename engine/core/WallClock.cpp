/*
 * Reads the time from one process-wide replaceable source, falling back to the system clock while
 * that source is empty.
 */
#include "engine/core/WallClock.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace engine
{

namespace
{
WallClockSource& Source()
{
    static WallClockSource source;
    return source;
}

// Stored so a scoped clock can restore exactly what was there, including "no source".
WallClockSource Exchange(WallClockSource next)
{
    WallClockSource previous = std::move(Source());
    Source() = std::move(next);
    return previous;
}
} // namespace

double WallClock::SystemNow()
{
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double WallClock::Now()
{
    const WallClockSource& source = Source();
    return source ? source() : SystemNow();
}

std::int64_t WallClock::NowWholeSeconds()
{
    // Floor rounds down before the epoch too: -0.5 gives -1, where a plain cast gives 0.
    return static_cast<std::int64_t>(std::floor(Now()));
}

void WallClock::SetSource(WallClockSource source)
{
    Source() = std::move(source);
}

ScopedWallClock::ScopedWallClock(WallClockSource source) : m_Previous(Exchange(std::move(source))) {}

// Nested scoped clocks must end in reverse order, or an older source is put back too late.
ScopedWallClock::~ScopedWallClock()
{
    Exchange(std::move(m_Previous));
}

} // namespace engine
