#pragma once
// The UTC wall clock, in seconds since the Unix epoch. Game code that stamps or compares dates reads
// it here so tests can put the clock wherever they need (a day later, a leap back, a fixed instant).
#include <cstdint>
#include <functional>

namespace engine
{

using WallClockSource = std::function<double()>;

class WallClock
{
public:
    // Seconds since 1970-01-01 00:00 UTC, with a fractional part.
    static double Now();
    // The same instant, whole seconds (rounded down).
    static std::int64_t NowWholeSeconds();

    // Replaces the source for the whole process; an empty source restores the system clock.
    static void SetSource(WallClockSource source);
    static double SystemNow();
};

// Sets a source for its lifetime, then puts the previous one back (tests).
class ScopedWallClock
{
public:
    explicit ScopedWallClock(WallClockSource source);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    WallClockSource m_Previous;
};

// A clock that only moves when told to: `ScopedWallClock scoped(manual.Source());`.
class ManualWallClock
{
public:
    explicit ManualWallClock(double start = 0.0) : m_Now(start) {}
    double Now() const { return m_Now; }
    void Set(double seconds) { m_Now = seconds; }
    void Advance(double seconds) { m_Now += seconds; }
    WallClockSource Source() const
    {
        return [this] { return m_Now; };
    }

private:
    double m_Now;
};

} // namespace engine
