#pragma once
// A sequence: tweens and callbacks placed on one timeline that plays (and loops) as a whole.
// The sequence owns its tweens; they no longer run on their own.
//
// Moving the timeline forward visits every start, delay end and finish of the contained tweens in
// time order, so callbacks run in the order they happen even when one frame covers several of
// them; items that share a moment run in the order they were added. A callback fires when the
// timeline passes it forward (a yoyo loop playing back fires none). Playing backwards (yoyo loops,
// restarts) sets values without callbacks.
#include "engine/tween/TweenCore.h"

#include <memory>
#include <vector>

namespace engine::detail
{

class SequenceCore : public TweenCore
{
public:
    struct Item
    {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween; // or
        Callback callback;
    };

    SequenceCore() { ease = Ease::Linear; }

    void AddTween(double at, std::shared_ptr<TweenCore> tween);
    void AddCallback(double at, Callback callback);
    void Extend(double seconds) { m_Length += seconds; }

    double LoopDuration() const override { return m_Length; }
    double LastTweenStart() const { return m_LastTweenStart; }
    const std::vector<Item>& Items() const { return m_Items; }
    // True when `core` is this sequence or anywhere inside it.
    bool Contains(const TweenCore* core) const;
    bool LinksHold() const override;

protected:
    void Render(double time, int loopIndex) override;
    void Rewind() override;
    void KillChildren(bool silently) override;

private:
    void MoveForward(double to);
    void MoveBack(double to);

    std::vector<Item> m_Items;
    double m_Length = 0.0;
    double m_LastTweenStart = 0.0;
    double m_Rendered = 0.0;   // where the children were last put
    bool m_AtLoopStart = true; // callbacks at the very start of a loop are still due
};

} // namespace engine::detail
