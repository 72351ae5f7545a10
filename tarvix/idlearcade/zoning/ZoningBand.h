#pragma once
// The arithmetic of the level bands the zoning bar shows: levels grouped `bandSize` at a time
// (integer division rounding toward zero).
namespace Tarvix::Tech::Zoning
{

// 0 for levels 1..n, 1 for n+1..2n, ...
int BandIndex(int level, int bandSize);
// The first level of the band holding `level`.
int BandFirstLevel(int level, int bandSize);
// Where the fill line stops for `level`: a quarter per marker before it, within 0..1.
float FillTarget(int level, int bandSize);
// The icon (counting from 1) shown at `end` (0: the band's start, 1: its end) for `level`, with
// `iconCount` icons cycling band by band. 0 when there are no icons.
int IconNumber(int level, int bandSize, int end, int iconCount);

} // namespace Tarvix::Tech::Zoning
