// A follower travelling along a spline in scaled time.
#include "SplineFixture.h"

#include "engine/core/Time.h"
#include "engine/spline/SplineFollower.h"

using namespace engine;
using splinetest::ExpectNearPoint;

namespace
{

class SplineFollowing : public splinetest::SplineFixture
{
protected:
    // The base fixture is constructed first, so the world and the spline already exist here.
    SceneObject* rider = world.CreateObject("Rider");
    SplineFollower& follower = *rider->AddComponent<SplineFollower>();
    int ends = 0;

    void SetUp() override
    {
        // 10 units along +X; 0.1 s frames at 5 units per second: half a unit per frame.
        Build(Spline::Type::Linear, {glm::vec3(0), glm::vec3(10, 0, 0)});
        follower.spline = MakeWeak(&spline);
        follower.followSpeed = 5.0f;
        follower.onEndReached = [this] { ++ends; };
    }
};

TEST_F(SplineFollowing, MovesByItsSpeedAndFacesAlongTheSpline)
{
    // Four frames of half a unit make 2 of the 10 units, a fraction of 0.2.
    runner.Run(4);
    EXPECT_NEAR(follower.Percent(), 0.2, 1e-6);
    ExpectNearPoint(rider->GetTransform().Position(), glm::vec3(2, 0, 0));
    ExpectNearPoint(rider->GetTransform().Forward(), glm::vec3(1, 0, 0));
    ExpectNearPoint(follower.CurrentSample().position, glm::vec3(2, 0, 0));
}

TEST_F(SplineFollowing, OffsetIsInTheSamplesFrame)
{
    // From the middle at (5, 0, 0), 3 forward gives x = 8, 2 up gives y = 2 and 1 right gives z =
    // -1.
    follower.offset = glm::vec3(1, 2, 3); // right, up, forward; facing +X, right is -Z
    follower.SetPercent(0.5);
    ExpectNearPoint(rider->GetTransform().Position(), glm::vec3(8, 2, -1));
}

TEST_F(SplineFollowing, WithoutRotationOnlyThePositionFollows)
{
    follower.applyRotation = false;
    runner.Run(2);
    ExpectNearPoint(rider->GetTransform().Position(), glm::vec3(1, 0, 0));
    ExpectNearPoint(rider->GetTransform().Forward(), glm::vec3(0, 0, 1));
}

TEST_F(SplineFollowing, ReportsTheEndOncePerArrival)
{
    // The end is reached after about 20 of the 30 frames; the rest must not report it again.
    // Moving back to 0.5 makes a second arrival possible.
    runner.Run(30);
    EXPECT_EQ(follower.Percent(), 1.0);
    EXPECT_EQ(ends, 1);
    ExpectNearPoint(rider->GetTransform().Position(), glm::vec3(10, 0, 0));
    follower.SetPercent(0.5);
    runner.Run(30);
    EXPECT_EQ(ends, 2);
    // Backward it runs to the start and reports that end.
    follower.followSpeed = -5.0f;
    runner.Run(30);
    EXPECT_EQ(follower.Percent(), 0.0);
    EXPECT_EQ(ends, 3);
}

TEST_F(SplineFollowing, StandsStillWhenPausedStoppedOrWithoutASpline)
{
    Time::SetTimeScale(0.0f);
    runner.Run(3);
    EXPECT_EQ(follower.Percent(), 0.0);
    // Set back before the next check; otherwise the pause would hide whether `follow = false`
    // works.
    Time::SetTimeScale(1.0f);
    follower.follow = false;
    runner.Run(3);
    EXPECT_EQ(follower.Percent(), 0.0);
    follower.follow = true;
    // The follower holds the spline weakly, so it is left with nothing to follow and its sample
    // falls back to the rider's own position.
    world.DestroyImmediate(object); // the spline is gone
    runner.Run(3);
    EXPECT_EQ(follower.Percent(), 0.0);
    ExpectNearPoint(follower.CurrentSample().position, rider->GetTransform().Position());
}

TEST_F(SplineFollowing, AnEndCallbackMayDestroyTheFollowerAtOnce)
{
    Weak<SceneObject> handle = rider->Handle();
    // The follower is destroyed inside its own callback, so it must touch none of its members once
    // the call returns. From 0.95, which is 9.5 units, the first frame already gets there.
    follower.onEndReached = [this] { world.DestroyImmediate(rider); };
    follower.SetPercent(0.95);
    runner.Run(3);
    EXPECT_FALSE(handle);
}

} // namespace
