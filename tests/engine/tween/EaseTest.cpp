/*
 * Pins down every easing curve at the start, middle and end of a tween. The rows of CASES feed one
 * parameterised test, and the same rows are counted against EASE_COUNT, so a curve missing from
 * the table is noticed. Separate tests cover fractions outside 0 to 1 and the optional shape
 * argument, which the table leaves at its defaults.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <set>

using engine::Ease;

namespace
{
struct EaseCase
{
    Ease ease;
    // May lie outside 0 to 1: back and elastic curves overshoot. InCubic gives 0.5^3 = 0.125, and
    // OutCubic mirrors it as 1 - 0.125 = 0.875.
    float atHalf;
};

// Values at the middle worked out by hand from each curve's closed form.
const EaseCase CASES[] = {
    {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
    {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
    {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},  {Ease::Flash, 0.5f},           {Ease::InFlash, 0.75f},
    {Ease::OutFlash, 0.25f},    {Ease::InOutFlash, 0.5f},
};

class EaseTable : public ::testing::TestWithParam<EaseCase>
{
};

TEST_P(EaseTable, StartsAtZeroPassesTheMiddleAndEndsAtOne)
{
    const EaseCase& c = GetParam();
    EXPECT_NEAR(engine::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f);
    EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
    EXPECT_NEAR(engine::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(EveryEase, EaseTable, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(engine::EaseName(info.param.ease)); });

TEST(Ease, TheTableCoversEveryCurve)
{
    // A set, so a row listed twice counts once and cannot hide a missing curve.
    std::set<int> covered;
    for (const EaseCase& c : CASES)
        covered.insert(static_cast<int>(c.ease));
    EXPECT_EQ(static_cast<int>(covered.size()), engine::EASE_COUNT);
}

TEST(Ease, FractionsOutsideTheTweenAreClamped)
{
    EXPECT_EQ(engine::Evaluate(Ease::OutBack, -0.5f), 0.0f);
    EXPECT_EQ(engine::Evaluate(Ease::InBack, 1.5f), 1.0f);
}

// With overshoot c, InBack at 0.3 is 0.027(c + 1) - 0.09c: about -0.162 for 3, and -0.080 for the
// usual 1.70158.
TEST(Ease, ShapeParametersChangeTheCurve)
{
    // A larger overshoot dips further before the end.
    EXPECT_LT(engine::Evaluate(Ease::InBack, 0.3f, {3.0f}), engine::Evaluate(Ease::InBack, 0.3f));
    // An even number of flashes ends back at the start.
    engine::EaseShape twoFlashes;
    twoFlashes.flashes = 2;
    EXPECT_NEAR(engine::Evaluate(Ease::Flash, 1.0f, twoFlashes), 0.0f, 1e-6f);
    EXPECT_NEAR(engine::Evaluate(Ease::Flash, 0.5f, twoFlashes), 1.0f, 1e-6f);
}
} // namespace
