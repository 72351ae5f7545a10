// Punches and shakes: they move away from the start while running and end exactly on it.
#include "TweenFixture.h"

#include "engine/tween/Oscillation.h"
#include "support/ParamName.h"

#include <algorithm>
#include <cmath>

using namespace engine;
using tweentest::ExpectNear;

namespace
{
class PunchShake : public tweentest::TweenFixture
{
protected:
    // The start pose is neither zero nor identity, so a tween that ends on a default pose instead
    // of the original one fails.
    void SetUp() override
    {
        transform.SetLocalPosition(glm::vec3(1, 2, 3));
        transform.SetLocalScale(glm::vec3(2));
        transform.SetLocalEulerAngles(glm::vec3(0, 30, 0));
    }
    // Largest distance from `start` seen while the runner steps frame by frame.
    template <class Read>
    float LargestDeparture(int frames, Read read)
    {
        // Read before the first step, so each later reading is measured against the untouched
        // pose. Stepping frame by frame matters because a swing can cross the start again: a
        // single reading at the end could miss the movement.
        const glm::vec3 start = read();
        float largest = 0.0f;
        for (int i = 0; i < frames; ++i)
        {
            runner.Run(1);
            largest = std::max(largest, glm::length(read() - start));
        }
        return largest;
    }
};

enum class Kind
{
    PunchPosition,
    PunchScale,
    PunchRotation,
    ShakePosition,
    ShakeRotation,
};

// Takes the parameter through WithParamInterface rather than TestWithParam, so PunchShake stays a
// plain fixture that TEST_F can use as well.
class EndsWhereItStarted : public PunchShake, public ::testing::WithParamInterface<Kind>
{
};

TEST_P(EndsWhereItStarted, AfterMovingAwayWhileRunning)
{
    // The pose is copied before the tween exists, because `transform` changes underneath while it
    // runs.
    const glm::vec3 position = transform.LocalPosition();
    const glm::vec3 scale = transform.LocalScale();
    const glm::quat rotation = transform.LocalRotation();
    Tween tween;
    switch (GetParam())
    {
    case Kind::PunchPosition:
        tween = tweens.PunchPosition(transform, glm::vec3(0, 1, 0), 1.0f, {4, 1.0f});
        break;
    case Kind::PunchScale:
        tween = tweens.PunchScale(transform, glm::vec3(0.5f), 1.0f, {4, 1.0f});
        break;
    case Kind::PunchRotation:
        tween = tweens.PunchRotation(transform, glm::vec3(0, 0, 15), 1.0f, {10, 1.0f});
        break;
    case Kind::ShakePosition:
        tween = tweens.ShakePosition(transform, 1.0f, 0.5f);
        break;
    case Kind::ShakeRotation:
        tween = tweens.ShakeRotation(transform, 1.0f, 20.0f);
        break;
    }
    // Each tween lasts 1 s, so nine frames of 0.1 s stop just short of its end. The tenth, run
    // below, finishes it.
    const float departure = LargestDeparture(
        9,
        [&]
        {
            // inverse(start) * current is the turn made since the start, which is no turn at all
            // while nothing has moved. Its angles are added to the position and scale differences
            // so that one reader serves all five kinds; a rotation therefore counts in degrees.
            const glm::vec3 angles =
                glm::degrees(glm::eulerAngles(glm::inverse(rotation) * transform.LocalRotation()));
            return transform.LocalPosition() - position + (transform.LocalScale() - scale) + angles;
        });
    // Without this check a tween that did nothing would pass all the comparisons below.
    EXPECT_GT(departure, 0.05f);
    runner.Run(1);
    EXPECT_FALSE(tween.IsActive());
    ExpectNear(transform.LocalPosition(), position, 1e-5f);
    ExpectNear(transform.LocalScale(), scale, 1e-5f);
    // q and -q are the same rotation, so the sign of the dot product is dropped; 1 means equal
    // orientation.
    EXPECT_NEAR(std::abs(glm::dot(transform.LocalRotation(), rotation)), 1.0f, 1e-6f);
}

// Supplies the test name suffix, which googletest requires to be unique within the suite and free
// of spaces.
std::string PunchShakeKindName(Kind kind)
{
    switch (kind)
    {
    case Kind::PunchPosition:
        return "PunchPosition";
    case Kind::PunchScale:
        return "PunchScale";
    case Kind::PunchRotation:
        return "PunchRotation";
    case Kind::ShakePosition:
        return "ShakePosition";
    case Kind::ShakeRotation:
        return "ShakeRotation";
    }
    return "Unknown";
}

// The kinds are listed by hand. A new one needs an entry here, a case in the test's switch to
// create its tween, and a name above.
INSTANTIATE_TEST_SUITE_P(EveryKind, EndsWhereItStarted,
                         ::testing::Values(Kind::PunchPosition, Kind::PunchScale, Kind::PunchRotation,
                                           Kind::ShakePosition, Kind::ShakeRotation),
                         [](const ::testing::TestParamInfo<Kind>& info)
                         { return PunchShakeKindName(info.param); });

TEST(PunchWave, SwingsOutBackAndSettles)
{
    EXPECT_EQ(PunchWave(0.0f, 2, 1.0f), 0.0f);
    EXPECT_NEAR(PunchWave(1.0f, 2, 1.0f), 0.0f, 1e-6f);
    // Three swings for two vibrations: out, back past the start, out.
    EXPECT_GT(PunchWave(1.0f / 6.0f, 2, 1.0f), 0.5f);
    // The three swings are equally long, so their middles lie at 1/6, 3/6 and 5/6. A negative
    // value means the far side of the start.
    EXPECT_LT(PunchWave(0.5f, 2, 1.0f), -0.25f);
    EXPECT_GT(PunchWave(5.0f / 6.0f, 2, 1.0f), 0.0f);
}

// The bound has no tolerance: even a tiny negative value among the 101 samples fails.
TEST(PunchWave, WithoutElasticityNeverPassesTheStart)
{
    for (int i = 0; i <= 100; ++i)
        EXPECT_GE(PunchWave(static_cast<float>(i) / 100.0f, 6, 0.0f), 0.0f);
}

TEST(ShakeOffsets, StayWithinTheStrengthAndFadeOut)
{
    const glm::vec3 strength(2.0f, 1.0f, 0.0f);
    ShakeOptions options;
    options.vibrato = 8;
    const std::vector<glm::vec3> offsets = BuildShakeOffsets(strength, options, 42);
    // Vibrato 8 gives eight offsets between a zero at index 0 and another at index 9. ASSERT stops
    // the test here if the size is wrong, since offsets[8] is read further down.
    ASSERT_EQ(offsets.size(), 10u);
    EXPECT_EQ(offsets.front(), glm::vec3(0));
    EXPECT_EQ(offsets.back(), glm::vec3(0));
    for (const glm::vec3& o : offsets)
    {
        EXPECT_LE(std::abs(o.x), 2.0f + 1e-5f);
        EXPECT_LE(std::abs(o.y), 1.0f + 1e-5f);
        EXPECT_EQ(o.z, 0.0f);
    }
    EXPECT_LT(glm::length(offsets[8]), glm::length(offsets[1]));
}

TEST(ShakeOffsets, WithoutRandomnessEachOffsetOpposesTheLastAndASeedRepeats)
{
    ShakeOptions options;
    options.randomness = 0.0f;
    // Fading would shrink each offset, so no offset could be the exact opposite of the one before.
    options.fadeOut = false;
    const auto offsets = BuildShakeOffsets(glm::vec3(1), options, 7);
    // Starts at 2 and stops before the last entry because the zeros at both ends have no opposite
    // to compare with.
    for (size_t i = 2; i + 1 < offsets.size(); ++i)
        ExpectNear(offsets[i], -offsets[i - 1], 1e-5f);

    options.randomness = 90.0f;
    EXPECT_EQ(BuildShakeOffsets(glm::vec3(1), options, 7), BuildShakeOffsets(glm::vec3(1), options, 7));
    EXPECT_NE(BuildShakeOffsets(glm::vec3(1), options, 7), BuildShakeOffsets(glm::vec3(1), options, 8));
}

TEST_F(PunchShake, TheSameSeedShakesTheSameWay)
{
    SceneObject* twin = world.CreateObject("Twin");
    // Whole positions are compared below, not offsets, so both objects must start from the same
    // place.
    twin->GetTransform().SetLocalPosition(transform.LocalPosition());
    ShakeOptions options;
    options.seed = 99;
    tweens.ShakePosition(transform, 1.0f, 1.0f, options);
    tweens.ShakePosition(twin->GetTransform(), 1.0f, 1.0f, options);
    // Stops one frame before the end: at 1 s both are back at the start and would agree whatever
    // the seed.
    for (int i = 0; i < 9; ++i)
    {
        runner.Run(1);
        EXPECT_EQ(transform.LocalPosition(), twin->GetTransform().LocalPosition());
    }
}
} // namespace
