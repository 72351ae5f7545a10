/*
 * Builds a timeline through a handle that does not own it. The public methods pick a time and hand
 * it to Place, which checks the tween and gives the timeline shared ownership of it. A call that
 * cannot be carried out leaves the timeline as it was, and the chain continues because the handle
 * is returned either way.
 */
#include "engine/tween/Sequence.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceCore.h"

#include <fmt/format.h>

namespace engine
{

Sequence::Sequence(const std::shared_ptr<detail::SequenceCore>& core)
    : Tween(std::weak_ptr<detail::TweenCore>(std::static_pointer_cast<detail::TweenCore>(core)))
{
}

detail::SequenceCore* Sequence::Timeline(const char* operation) const
{
    // The cast relies on the constructor above accepting nothing but a SequenceCore.
    auto* core = static_cast<detail::SequenceCore*>(Core());
    if (!core)
        return nullptr; // the sequence is gone: nothing to build
    if (core->IsStarted())
    {
        Log::Warning("Tween",
                     fmt::format("Sequence {}: the sequence has started; its timeline is fixed", operation));
        return nullptr;
    }
    return core;
}

void Sequence::Place(double at, const Tween& tween, const char* operation)
{
    detail::SequenceCore* timeline = Timeline(operation);
    if (!timeline)
        return;
    std::shared_ptr<detail::TweenCore> core = tween.Lock();
    if (!core || core->IsKilled())
    {
        Log::Warning("Tween", fmt::format("Sequence {}: the tween is gone; nothing added", operation));
        return;
    }
    // A tween belongs to one sequence at most and must not have run yet, since the timeline drives
    // it from its beginning.
    if (core->IsStarted() || core->InSequence())
    {
        Log::Warning("Tween",
                     fmt::format("Sequence {}: the tween has started or belongs to a sequence already; "
                                 "create a new one for this sequence",
                                 operation));
        return;
    }
    // Contains also reports the sequence itself, so this stops both adding a sequence to itself
    // and closing a loop through a nested one, which would make the recursive walks endless.
    if (auto* inner = dynamic_cast<detail::SequenceCore*>(core.get()); inner && inner->Contains(timeline))
    {
        Log::Warning("Tween", fmt::format("Sequence {}: a sequence cannot contain itself", operation));
        return;
    }
    if (core->IsEndless())
    {
        Log::Warning("Tween", fmt::format("Sequence {}: endless loops cannot be placed in a sequence; "
                                          "playing one loop",
                                          operation));
        // Must happen before AddTween, which reads the tween's span to work out the sequence's
        // length.
        core->loops = 1;
    }
    timeline->AddTween(at, std::move(core));
}

Sequence& Sequence::Append(const Tween& tween)
{
    // Testing the timeline here as well means a started sequence warns once, because Place is then
    // not called.
    if (auto* timeline = Timeline("Append"))
        Place(timeline->LoopDuration(), tween, "Append");
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    if (auto* timeline = Timeline("Join"))
        Place(timeline->LastTweenStart(), tween, "Join");
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween)
{
    Place(at, tween, "Insert");
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // Zero and negative gaps are ignored, so an interval cannot shorten the timeline.
    if (auto* timeline = Timeline("AppendInterval"); timeline && seconds > 0.0f)
        timeline->Extend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback)
{
    if (auto* timeline = Timeline("AppendCallback"))
        timeline->AddCallback(timeline->LoopDuration(), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback callback)
{
    if (auto* timeline = Timeline("InsertCallback"))
        timeline->AddCallback(at, std::move(callback));
    return *this;
}

} // namespace engine
