/*
 * Turns a time fraction into a change fraction with one closed formula per curve. Evaluate clamps
 * the time, swaps shape values of zero or less for defaults and then switches on the curve. The
 * bounce, elastic and flash formulas sit in helpers that rely on that clamp. Bounce is written as
 * an out curve and elastic as an in curve; the opposite direction comes from mirroring, 1 - f(1 -
 * t). Nothing is kept between calls, so the result depends on the arguments alone.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine
{
namespace
{
constexpr float HALF_PI = std::numbers::pi_v<float> * 0.5f;
constexpr float DEFAULT_OVERSHOOT = 1.70158f;
constexpr float DEFAULT_PERIOD = 0.3f;
constexpr int DEFAULT_FLASHES = 3;

// Four parabolas, each a smaller hop. Because n equals d * d, neighbouring arcs meet at exactly 1:
// the second arc is half of 1/d wide on either side of its centre, which adds 0.25 to its low
// point of 0.75. The later low points, 0.9375 and 0.984375, follow the same rule, so changing one
// constant alone opens a jump in the curve.
float OutBounce(float t)
{
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The wobble's phase shift; an amplitude below 1 is raised to 1 so the curve still ends at 1.
float ElasticPhase(float& amplitude, float period)
{
    // The shift makes the sine equal -1 / amplitude where the decay factor is 1, so their product
    // has size 1 there. With amplitude 2 and period 0.3, asin(0.5) is a twelfth of a turn and the
    // shift is 0.025; with amplitude 1 it is a quarter period, 0.075.
    if (amplitude > 1.0f)
        return period / (2.0f * std::numbers::pi_v<float>)*std::asin(1.0f / amplitude);
    amplitude = 1.0f;
    return period / 4.0f;
}

// Elastic in: a sine wobble whose amplitude grows exponentially towards the end.
float InElastic(float t, float amplitude, float period)
{
    // The exponential is still about 0.001 at t = 0, so both ends are returned exactly instead of
    // being computed.
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    const float s = ElasticPhase(amplitude, period);
    t -= 1.0f;
    return -(amplitude * std::pow(2.0f, 10.0f * t) *
             std::sin((t - s) * (2.0f * std::numbers::pi_v<float>) / period));
}

float InOutElastic(float t, float amplitude, float period)
{
    if (t <= 0.0f)
        return 0.0f;
    if (t >= 1.0f)
        return 1.0f;
    const float s = ElasticPhase(amplitude, period);
    // Time now runs from -1 to 1, and the sign picks the growing or the fading half. At 0 the
    // wobble is -1 / amplitude, so both formulas give 0.5 and the halves join.
    t = t * 2.0f - 1.0f;
    const float wobble = std::sin((t - s) * (2.0f * std::numbers::pi_v<float>) / period);
    if (t < 0.0f)
        return -0.5f * amplitude * std::pow(2.0f, 10.0f * t) * wobble;
    return 0.5f * amplitude * std::pow(2.0f, -10.0f * t) * wobble + 1.0f;
}

// The flash family: `flashes` travels between 0 and 1; travel k goes up when k is even.
float FlashCurve(float t, int flashes, int easing /* 0 none, 1 in, 2 out, 3 in-out */)
{
    // An odd number of travels finishes at 1, an even number back at 0.
    if (t >= 1.0f)
        return (flashes % 2 == 1) ? 1.0f : 0.0f;
    // The whole part is the travel number and the rest is the progress within it. With 3 flashes,
    // t = 0.5 gives 1.5: halfway through travel 1, which goes down. Easing 1 turns that 0.5 into
    // 0.25, and the result is 0.75.
    const float scaled = t * static_cast<float>(flashes);
    const int travel = static_cast<int>(scaled);
    float local = scaled - static_cast<float>(travel);
    switch (easing)
    {
    case 1:
        local = local * local;
        break;
    case 2:
        local = 1.0f - (1.0f - local) * (1.0f - local);
        break;
    case 3:
        local = local < 0.5f ? 2.0f * local * local : 1.0f - 2.0f * (1.0f - local) * (1.0f - local);
        break;
    default:
        break;
    }
    return (travel % 2 == 0) ? local : 1.0f - local;
}
} // namespace

float Evaluate(Ease ease, float t, const EaseShape& shape)
{
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    const float s = shape.overshoot > 0.0f ? shape.overshoot : DEFAULT_OVERSHOOT;
    // The same field feeds two curve families with different defaults: 1.70158 for back, 1 for
    // elastic.
    const float amplitude = shape.overshoot > 0.0f ? shape.overshoot : 1.0f;
    const int flashes = shape.flashes > 0 ? shape.flashes : DEFAULT_FLASHES;
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.0f - std::cos(t * HALF_PI);
    case Ease::OutSine:
        return std::sin(t * HALF_PI);
    case Ease::InOutSine:
        return -0.5f * (std::cos(std::numbers::pi_v<float> * t) - 1.0f);
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
        // Each half is a scaled copy of the plain power curve, and the factor makes both reach 0.5
        // in the middle. The higher powers below use 4, 8 and 16 for the same reason.
        return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * std::pow(1.0f - t, 3.0f);
    case Ease::InQuart:
        return std::pow(t, 4.0f);
    case Ease::OutQuart:
        return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8.0f * std::pow(t, 4.0f) : 1.0f - 8.0f * std::pow(1.0f - t, 4.0f);
    case Ease::InQuint:
        return std::pow(t, 5.0f);
    case Ease::OutQuint:
        return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
        return t < 0.5f ? 16.0f * std::pow(t, 5.0f) : 1.0f - 16.0f * std::pow(1.0f - t, 5.0f);
    case Ease::InExpo:
        // Without the test the curve would start at 2^-10, about 0.001, instead of 0. OutExpo has
        // the same gap at its end.
        return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
        if (t <= 0.0f || t >= 1.0f)
            return t;
        return t < 0.5f ? 0.5f * std::pow(2.0f, 20.0f * t - 10.0f)
                        : 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
        // The clamp on t keeps the value under the root from going negative.
        return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
        return t < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t))
                        : 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
    case Ease::InBack:
        // With the default overshoot the curve dips to about -0.1 near t = 0.42 before it rises.
        return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack:
    {
        const float u = t - 1.0f;
        return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack:
    {
        // Each half is drawn at half height, so a larger factor is needed: 1.70158 becomes about
        // 2.595, and the dip is again about -0.1.
        const float k = s * 1.525f;
        if (t < 0.5f)
        {
            const float u = 2.0f * t;
            return 0.5f * (u * u * ((k + 1.0f) * u - k));
        }
        const float u = 2.0f * t - 2.0f;
        return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
    }
    case Ease::InElastic:
        return InElastic(t, amplitude, shape.period > 0.0f ? shape.period : DEFAULT_PERIOD);
    case Ease::OutElastic:
        return 1.0f - InElastic(1.0f - t, amplitude, shape.period > 0.0f ? shape.period : DEFAULT_PERIOD);
    case Ease::InOutElastic:
        return InOutElastic(t, amplitude, shape.period > 0.0f ? shape.period : DEFAULT_PERIOD * 1.5f);
    case Ease::InBounce:
        return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t))
                        : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    case Ease::Flash:
        return FlashCurve(t, flashes, 0);
    case Ease::InFlash:
        return FlashCurve(t, flashes, 1);
    case Ease::OutFlash:
        return FlashCurve(t, flashes, 2);
    case Ease::InOutFlash:
        return FlashCurve(t, flashes, 3);
    }
    // Reached only by a value that matches no enumerator; it plays as linear.
    return t;
}

std::string_view EaseName(Ease ease)
{
    // Indexed by the enum's numeric value, so the names must stay in the order of the enumerators.
    // EASE_COUNT is derived from InOutFlash, which therefore has to remain the last one.
    static constexpr std::string_view NAMES[EASE_COUNT] = {
        "Linear",    "InSine",     "OutSine",     "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
        "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
        "OutQuint",  "InOutQuint", "InExpo",      "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
        "InOutCirc", "InBack",     "OutBack",     "InOutBack", "InElastic", "OutElastic", "InOutElastic",
        "InBounce",  "OutBounce",  "InOutBounce", "Flash",     "InFlash",   "OutFlash",   "InOutFlash",
    };
    const int index = static_cast<int>(ease);
    return (index >= 0 && index < EASE_COUNT) ? NAMES[index] : std::string_view("Unknown");
}

} // namespace engine
