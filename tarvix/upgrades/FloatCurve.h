#pragma once
// A keyframed float curve: straight lines between keys sorted by time, flat before the first key
// and after the last. An empty curve reads 0.
#include <vector>

namespace Tarvix::Tech
{

struct FloatCurve
{
    struct Key
    {
        float time = 0.0f;
        float value = 0.0f;
    };
    std::vector<Key> keys; // ascending time

    float Evaluate(float time) const;
};

} // namespace Tarvix::Tech
