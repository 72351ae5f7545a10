#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace engine::detail
{
namespace
{
// Frame steps are floats summed into doubles: a micro-second of slack lets a tween of 1 s end on
// the tenth step of 0.1 s instead of an eleventh step that the rounding would otherwise ask for.
constexpr double TWEEN_TIME_SLACK = 1e-6;
constexpr double ENDLESS_SPAN = 1e300;
} // namespace

int TweenCore::LoopCount() const
{
    if (LoopDuration() <= 0.0)
        return 1; // a loop of no length cannot repeat
    if (loops == 0)
        return 1;
    return loops;
}

double TweenCore::Span() const
{
    if (IsEndless())
        return ENDLESS_SPAN;
    return delay + LoopDuration() * LoopCount();
}

float TweenCore::EasedFraction(float linear) const
{
    if (customEase)
        return customEase(std::clamp(linear, 0.0f, 1.0f));
    return Evaluate(ease, linear, easeShape);
}

void TweenCore::Fire(const Callback& callback)
{
    if (!callback)
        return;
    // The callback may replace itself (setting a new OnComplete on its own handle): call a copy.
    Callback copy = callback;
    copy();
}

void TweenCore::RenderNow()
{
    if (m_RewindPending)
    {
        m_RewindPending = false;
        Rewind();
    }
    const double length = LoopDuration();
    const bool backwards = loopType == LoopType::Yoyo && (m_LoopIndex % 2 == 1);
    Render(backwards ? length - m_LoopTime : m_LoopTime, m_LoopIndex);
}

void TweenCore::Step(double seconds)
{
    if (m_Killed || m_Complete || Halted())
        return;
    double left = std::max(0.0, seconds);
    if (m_Position < delay)
    {
        const double wait = delay - m_Position;
        if (left + TWEEN_TIME_SLACK < wait)
        {
            m_Position += left;
            return;
        }
        left = std::max(0.0, left - wait);
        m_Position = delay;
    }
    if (!m_Started)
    {
        m_Started = true;
        Begin();
        Fire(onStart);
        if (Halted())
            return;
    }
    const double length = LoopDuration();
    const int count = LoopCount();
    const bool endless = IsEndless();
    for (;;)
    {
        const double room = std::max(0.0, length - m_LoopTime);
        if (left + TWEEN_TIME_SLACK < room)
        {
            m_LoopTime += left;
            m_Position += left;
            RenderNow();
            Fire(onUpdate);
            return;
        }
        left = std::max(0.0, left - room);
        m_Position += room;
        m_LoopTime = length;
        RenderNow();
        if (!endless && m_LoopIndex + 1 >= count)
        {
            m_Complete = true;
            m_LoopIndex = count;
            Fire(onUpdate);
            if (m_Killed)
                return;
            Fire(onStepComplete);
            if (m_Killed)
                return;
            Fire(onComplete);
            if (autoKill && !m_InSequence && !m_Killed && m_Complete)
                Kill(false);
            return;
        }
        // Into the next loop before the callback, so a pause inside it rests on the boundary.
        ++m_LoopIndex;
        m_LoopTime = 0.0;
        if (loopType != LoopType::Yoyo)
            m_RewindPending = true;
        const bool stepEndsHere = left <= TWEEN_TIME_SLACK;
        if (stepEndsHere)
        {
            Fire(onUpdate); // same order as at the last loop: update, then step complete
            if (Halted())
                return;
        }
        Fire(onStepComplete);
        if (Halted() || stepEndsHere)
            return;
    }
}

void TweenCore::SeekBack(double position)
{
    position = std::max(0.0, position);
    // A core of no length sits at its end from the start: seeking it to 0 re-arms it for a new loop.
    const bool rearm = m_Complete && Span() <= 0.0;
    if (position > m_Position || (position == m_Position && !rearm))
        return;
    m_Position = position;
    if (!m_Started)
        return; // nothing was shown yet
    m_Complete = false;
    m_RewindPending = false;
    const double length = LoopDuration();
    if (position <= delay || length <= 0.0)
    {
        m_LoopIndex = 0;
        m_LoopTime = 0.0;
    }
    else
    {
        const double t = position - delay;
        m_LoopIndex = std::min(static_cast<int>(std::floor(t / length)), LoopCount() - 1);
        m_LoopTime = t - m_LoopIndex * length;
    }
    RenderNow();
}

void TweenCore::Play()
{
    if (!m_Killed && !m_Complete)
        m_Playing = true;
}

void TweenCore::Restart()
{
    if (m_Killed)
        return;
    m_Playing = true;
    if (m_Started)
        SeekBack(0.0);
    m_Position = 0.0;
    m_LoopIndex = 0;
    m_LoopTime = 0.0;
    m_Complete = false;
}

void TweenCore::Complete()
{
    if (m_Killed || m_Complete || IsEndless())
        return;
    m_Forcing = true;
    Step(Span() - m_Position + 1.0);
    m_Forcing = false;
}

void TweenCore::Kill(bool complete)
{
    if (m_Killed)
        return;
    if (complete)
        Complete();
    if (m_Killed)
        return; // a completion callback killed it already
    m_Killed = true;
    KillChildren(false);
    Fire(onKill);
}

void TweenCore::KillSilently()
{
    if (m_Killed)
        return;
    m_Killed = true;
    KillChildren(true);
}

bool TweenCore::LinksHold() const
{
    for (const auto& link : links)
        if (!link())
            return false;
    return true;
}

} // namespace engine::detail
