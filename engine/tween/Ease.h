#pragma once
// Easing curves: map a linear fraction of a tween's time (0 … 1) to the fraction of its change.
// Every curve starts at 0 and ends at 1; back and elastic curves overshoot on the way.
#include <functional>
#include <string_view>

namespace engine
{

enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    // Flashes: the value travels to the end and back `flashes` times in a row (an odd count ends
    // at the end value), for blinking and pulsing. The In/Out variants ease each travel.
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

constexpr int EASE_COUNT = static_cast<int>(Ease::InOutFlash) + 1;

// Shape parameters. A value of 0 (or less) picks the curve's usual default.
struct EaseShape
{
    float overshoot = 0.0f; // back: how far past the end (default 1.70158); elastic: amplitude (>= 1)
    float period = 0.0f;    // elastic: wobble period as a fraction of the tween (default 0.3, in-out 0.45)
    int flashes = 0;        // flash curves: number of travels (default 3)
};

// A custom curve: fraction of time in, fraction of change out (0 -> 0 and 1 -> 1 expected).
using EaseFunction = std::function<float(float)>;

// `t` is clamped to 0 … 1 first.
float Evaluate(Ease ease, float t, const EaseShape& shape = {});

std::string_view EaseName(Ease ease);

} // namespace engine
