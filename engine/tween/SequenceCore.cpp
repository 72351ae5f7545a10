/*
 * Plays the items of a timeline by moving each child tween to the time that belongs to it. Render
 * compares the requested time with the last one rendered and goes forward in small ordered steps
 * or back in a single pass. Both directions update the rendered time and the loop-start flag,
 * which together decide whether a callback is due.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>

namespace engine::detail
{
namespace
{
constexpr double TIME_SLACK = 1e-9;
}

void SequenceCore::AddTween(double at, std::shared_ptr<TweenCore> tween)
{
    // A negative time counts as 0. The length only grows: a tween at 2 with a span of 3 makes it
    // at least 5.
    at = std::max(0.0, at);
    tween->MarkInSequence();
    m_Length = std::max(m_Length, at + tween->Span());
    m_LastTweenStart = at;
    m_Items.push_back(Item{at, std::move(tween), {}});
}

void SequenceCore::AddCallback(double at, Callback callback)
{
    // The last tween start is left alone, so a Join after a callback still lines up with the tween
    // before it.
    at = std::max(0.0, at);
    m_Length = std::max(m_Length, at);
    m_Items.push_back(Item{at, nullptr, std::move(callback)});
}

bool SequenceCore::Contains(const TweenCore* core) const
{
    if (core == this)
        return true;
    for (const Item& item : m_Items)
    {
        if (!item.tween)
            continue;
        if (item.tween.get() == core)
            return true;
        if (auto* inner = dynamic_cast<const SequenceCore*>(item.tween.get()); inner && inner->Contains(core))
            return true;
    }
    return false;
}

bool SequenceCore::LinksHold() const
{
    if (!TweenCore::LinksHold())
        return false;
    // One broken link in a child, nested sequences included, fails the whole sequence.
    for (const Item& item : m_Items)
        if (item.tween && !item.tween->LinksHold())
            return false;
    return true;
}

void SequenceCore::Render(double time, int)
{
    // The slack keeps a rounding error from being taken for backward movement.
    if (time + TIME_SLACK < m_Rendered)
        MoveBack(time);
    else
        MoveForward(time);
}

void SequenceCore::Rewind()
{
    MoveBack(0.0);
    m_AtLoopStart = true;
}

void SequenceCore::MoveBack(double to)
{
    // Latest items first, so the earliest one writes the values shared with later ones last.
    for (auto it = m_Items.rbegin(); it != m_Items.rend(); ++it)
        if (it->tween)
            it->tween->SeekBack(std::clamp(to - it->at, 0.0, it->tween->Span()));
    m_Rendered = to;
    if (to <= TIME_SLACK)
        m_AtLoopStart = true; // back at the start: its callbacks are due again on the way forward
}

void SequenceCore::MoveForward(double to)
{
    const double from = m_Rendered;
    // With tweens at 0 and 1, each 1 long, a move from 0 to 1.5 stops at 1 and at 1.5. The first
    // tween finishes and the second starts before the second advances by 0.5.
    std::vector<double> moments;
    for (const Item& item : m_Items)
    {
        if (!item.tween)
            continue;
        for (double m : {item.at, item.at + item.tween->delay, item.at + item.tween->Span()})
            if (m > from && m < to)
                moments.push_back(m);
    }
    std::sort(moments.begin(), moments.end());
    moments.push_back(to);

    double previous = from;
    for (double moment : moments)
    {
        for (const Item& item : m_Items)
        {
            // Tested before each item, because a callback or a child's step may have killed this
            // sequence.
            if (IsKilled())
                return;
            if (!item.tween)
            {
                // The lower bound is exclusive, so a callback lying exactly on a frame boundary
                // does not fire twice. Only at the start of a loop does it include the boundary,
                // or callbacks at time 0 would be skipped.
                const bool passed = item.at > previous || (m_AtLoopStart && item.at >= previous);
                if (passed && item.at <= moment && item.callback)
                {
                    Callback copy = item.callback;
                    copy();
                }
                continue;
            }
            TweenCore& tween = *item.tween;
            if (moment < item.at)
                continue;
            const double local = std::min(moment - item.at, tween.Span());
            // The second test lets a tween start when its local time is still 0.
            if (local > tween.Position() || !tween.IsStarted())
                tween.Step(local - tween.Position());
        }
        m_AtLoopStart = false;
        previous = moment;
    }
    m_Rendered = to;
}

void SequenceCore::KillChildren(bool silently)
{
    for (const Item& item : m_Items)
    {
        if (!item.tween)
            continue;
        if (silently)
            item.tween->KillSilently();
        else
            item.tween->Kill(false);
    }
}

} // namespace engine::detail
