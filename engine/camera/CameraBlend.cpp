/*
 * Maps the elapsed share of a blend to a weight along the chosen curve.
 */
#include "engine/camera/CameraBlend.h"

#include <algorithm>
#include <cmath>

namespace engine
{

float BlendWeight(CameraBlendStyle style, float fraction)
{
    // NaN counts as a finished blend.
    const float t = std::isnan(fraction) ? 1.0f : std::clamp(fraction, 0.0f, 1.0f);
    switch (style)
    {
    case CameraBlendStyle::Cut:
        return 1.0f;
    case CameraBlendStyle::Linear:
        return t;
    case CameraBlendStyle::EaseInOut:
        // At 0.25 this gives 0.0625 * 2.5 = 0.156: a slow start, mirrored at the end.
        return t * t * (3.0f - 2.0f * t);
    case CameraBlendStyle::EaseIn:
        return t * t;
    case CameraBlendStyle::EaseOut:
        return 1.0f - (1.0f - t) * (1.0f - t);
    }
    return t;
}

} // namespace engine
