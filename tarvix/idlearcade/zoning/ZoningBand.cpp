#include "idlearcade/zoning/ZoningBand.h"

#include <algorithm>

namespace Tarvix::Tech::Zoning
{

int BandIndex(int level, int bandSize)
{
    return bandSize > 0 ? (level - 1) / bandSize : 0;
}

int BandFirstLevel(int level, int bandSize)
{
    return bandSize > 0 ? level - (level - 1) % bandSize : level;
}

float FillTarget(int level, int bandSize)
{
    if (bandSize <= 0)
        return 0.0f;
    return std::min(1.0f, std::max(0.0f, static_cast<float>((level - 1) % bandSize) * 0.25f));
}

int IconNumber(int level, int bandSize, int end, int iconCount)
{
    // Modular rather than subtracting until it fits: the same numbers, and no endless loop on an
    // empty list.
    if (iconCount <= 0)
        return 0;
    const int x = BandIndex(level, bandSize) + 1 + end;
    return (x - 1) % iconCount + 1;
}

} // namespace Tarvix::Tech::Zoning
