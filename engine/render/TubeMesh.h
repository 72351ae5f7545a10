#pragma once
// A closed tube around a polyline, with round (half-sphere) caps: the solid form of a drawn path.
//
// Counts: with P points left after dropping repeated consecutive points, there are
// R = P + 2 * (capSegments - 1) rings of (sides + 1) vertices plus the two cap tips, and
// 6 * sides * R indices. One point gives a sphere; no points give an empty mesh.
// Ring frames are carried along the path (parallel transport), so the tube does not twist.
#include "engine/render/Mesh.h"

#include <vector>

namespace engine
{

struct TubeSettings
{
    float radius = 0.1f;
    int sides = 8;       // around the path, at least 3
    int capSegments = 4; // bands per cap from the rim to the tip, at least 1
    // Optional radius factor per polyline point (the drawn line's thickness); ignored unless it
    // has one value per point.
    std::vector<float> sizes;
};

Mesh MakeTube(const std::vector<glm::vec3>& polyline, const TubeSettings& settings = {});

} // namespace engine
