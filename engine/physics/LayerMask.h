#pragma once
// A set of engine layers (0..31) as bits, for ray casts, overlaps and ground tests.
#include <cstdint>
#include <initializer_list>

namespace engine
{

using LayerMask = std::uint32_t;

constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;

constexpr LayerMask LayerBit(int layer)
{
    return layer >= 0 && layer < 32 ? (1u << layer) : 0u;
}

constexpr LayerMask LayersOf(std::initializer_list<int> layers)
{
    LayerMask mask = 0;
    for (int layer : layers)
        mask |= LayerBit(layer);
    return mask;
}

constexpr bool MaskHasLayer(LayerMask mask, int layer)
{
    return (mask & LayerBit(layer)) != 0;
}

} // namespace engine
