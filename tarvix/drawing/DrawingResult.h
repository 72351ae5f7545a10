#pragma once
// What DrawingBoard reports when a stroke ends.
#include "engine/core/Handle.h"

namespace engine
{
class LineRenderer;
class Spline;
} // namespace engine

namespace Tarvix::Tech
{

struct DrawingResult
{
    // The spline of the last stroke long enough for one: this stroke's, an earlier one's, or none.
    engine::Weak<engine::Spline> BaseSpline;
    engine::Weak<engine::LineRenderer> Line; // the stroke's line, hidden but still holding its points
    int DrawnLayerIndex = 0;                 // layer of the collider under the stroke's last point
    // This stroke built BaseSpline (false when it was too short and BaseSpline is an earlier one's).
    bool IsNewSpline = false;
};

} // namespace Tarvix::Tech
