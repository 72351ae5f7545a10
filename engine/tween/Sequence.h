#pragma once
// A handle to a sequence: a timeline of tweens, gaps and callbacks that plays as one tween.
//   Append(t)          t starts when everything placed so far has ended
//   Join(t)            t starts together with the tween placed last
//   Insert(at, t)      t starts `at` seconds into the sequence
//   AppendInterval(s)  a gap of `s` seconds at the end
//   AppendCallback(f)  f runs when the timeline reaches the current end
// A tween placed in a sequence stops running on its own; its delay and loops count inside the
// sequence (endless loops are cut to one). The timeline cannot change once the sequence started.
// A sequence plays its timeline linearly: eases belong to the tweens inside it.
#include "engine/tween/Tween.h"

namespace engine
{

namespace detail
{
class SequenceCore;
}

class Sequence : public Tween
{
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<detail::SequenceCore>& core);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float at, Callback callback);

private:
    detail::SequenceCore* Timeline(const char* operation) const;
    void Place(double at, const Tween& tween, const char* operation);
};

} // namespace engine
