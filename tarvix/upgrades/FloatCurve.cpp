/*
 * Finds the first key at or after the given time and interpolates from the key before it.
 */
#include "upgrades/FloatCurve.h"

namespace Tarvix::Tech
{

float FloatCurve::Evaluate(float time) const
{
    if (keys.empty())
        return 0.0f;
    if (time <= keys.front().time)
        return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
    {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (time <= b.time)
        {
            const float span = b.time - a.time;
            // Keys (0, 0) and (1, 10) give 2.5 at time 0.25.
            return span > 0.0f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
        }
    }
    return keys.back().value;
}

} // namespace Tarvix::Tech
