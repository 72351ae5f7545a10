// Path tweens: the curve through the points and a scene object travelling along it.
#include "TweenFixture.h"

#include "engine/tween/TweenPath.h"

using namespace engine;
using tweentest::ExpectNear;

namespace
{
class PathTweenTest : public tweentest::TweenFixture
{
};

TEST(TweenPath, StraightSegmentsAreTravelledAtAnEvenSpeed)
{
    // Legs of 2 and 6: a fraction of the path is that fraction of the 8 units travelled.
    const TweenPath path({glm::vec3(0), glm::vec3(2, 0, 0), glm::vec3(2, 6, 0)}, PathType::Linear, 10);
    EXPECT_FLOAT_EQ(path.Length(), 8.0f);
    ExpectNear(path.PointAt(0.125f), glm::vec3(1, 0, 0));
    ExpectNear(path.PointAt(0.25f), glm::vec3(2, 0, 0));
    ExpectNear(path.PointAt(0.625f), glm::vec3(2, 3, 0));
    EXPECT_EQ(path.PointAt(1.0f), glm::vec3(2, 6, 0));
}

TEST(TweenPath, ACatmullRomCurvePassesThroughEveryPointAndBendsBetween)
{
    const std::vector<glm::vec3> points = {glm::vec3(0), glm::vec3(1, 1, 1), glm::vec3(2, 0, 2),
                                           glm::vec3(3, 1, 3)};
    const TweenPath path(points, PathType::CatmullRom, 20);
    // Each point lies on the curve: some fraction reaches it within sampling accuracy.
    for (const glm::vec3& p : points)
    {
        float nearest = 1e9f;
        for (int i = 0; i <= 2000; ++i)
            nearest = std::min(nearest, glm::length(path.PointAt(static_cast<float>(i) / 2000.0f) - p));
        EXPECT_LT(nearest, 0.01f);
    }
    // Between the first two points the curve leaves the straight line.
    const glm::vec3 mid = path.PointAt(0.15f);
    EXPECT_GT(glm::length(glm::cross(mid, glm::normalize(glm::vec3(1, 1, 1)))), 0.01f);
    EXPECT_GT(path.Length(), glm::length(points[3] - points[0]));
}

TEST_F(PathTweenTest, PassesThroughTheWaypointsInOrder)
{
    transform.SetPosition(glm::vec3(0, 0, 0));
    const std::vector<glm::vec3> waypoints = {glm::vec3(0, 0, 4), glm::vec3(4, 0, 4), glm::vec3(4, 4, 4)};
    tweens.Path(transform, waypoints, 1.2f).SetEase(Ease::Linear); // three legs of 4, 0.4 s each
    runner.Run(4);
    ExpectNear(transform.Position(), waypoints[0]);
    runner.Run(4);
    ExpectNear(transform.Position(), waypoints[1]);
    runner.Run(2);
    ExpectNear(transform.Position(), glm::vec3(4, 2, 4));
    runner.Run(2);
    EXPECT_EQ(transform.Position(), waypoints[2]);
}

TEST_F(PathTweenTest, ACurvedPathEndsOnItsLastWaypoint)
{
    transform.SetPosition(glm::vec3(1, 0, 0));
    tweens.Path(transform, {glm::vec3(2, 2, 0), glm::vec3(3, 0, 0)}, 0.3f, {PathType::CatmullRom});
    runner.Run(3);
    EXPECT_EQ(transform.Position(), glm::vec3(3, 0, 0));
}

TEST_F(PathTweenTest, LocalPathsMoveInTheParentsSpace)
{
    SceneObject* parent = world.CreateObject("Parent");
    parent->GetTransform().SetPosition(glm::vec3(10, 0, 0));
    SceneObject* child = world.CreateObject("Child", parent);
    child->GetTransform().SetLocalPosition(glm::vec3(0));
    tweens.LocalPath(child->GetTransform(), {glm::vec3(0, 2, 0)}, 0.2f).SetRelative();
    runner.Run(2);
    ExpectNear(child->GetTransform().LocalPosition(), glm::vec3(0, 2, 0));
    ExpectNear(child->GetTransform().Position(), glm::vec3(10, 2, 0));
}

TEST_F(PathTweenTest, LookAheadFacesAlongThePath)
{
    PathOptions options;
    options.lookAhead = 0.1f;
    tweens.Path(transform, {glm::vec3(0, 0, 5), glm::vec3(5, 0, 5)}, 1.0f, options).SetEase(Ease::Linear);
    runner.Run(2);
    ExpectNear(transform.Forward(), glm::vec3(0, 0, 1));
    runner.Run(6);
    ExpectNear(transform.Forward(), glm::vec3(1, 0, 0));
    runner.Run(2); // at the end: still facing the way it arrived
    ExpectNear(transform.Forward(), glm::vec3(1, 0, 0));
}
} // namespace
