// The bot's stroke through the enemies of a combat area: order, reach, length and the way around.
#include "game/sim/DashPlanner.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
using glm::vec3;

// A wall across the ground from (4, -2) to (4, 2): a stroke may not cross it.
bool AvoidsWall(const vec3& a, const vec3& b, float = 0.0f)
{
    // Ends on the same side of x = 4 cannot cross the wall. The equal-x test also keeps the
    // division below from dividing by zero.
    if ((a.x - 4.0f) * (b.x - 4.0f) > 0.0f || a.x == b.x)
        return true;
    // The fraction of the leg at which it meets x = 4. From (0, 0) to (8, 0) it is 0.5, giving z =
    // 0, which is inside the wall.
    const float t = (4.0f - a.x) / (b.x - a.x);
    const float z = a.z + t * (b.z - a.z);
    return z < -2.0f || z > 2.0f;
}

bool Contains(const std::vector<vec3>& points, const vec3& p)
{
    return std::any_of(points.begin(), points.end(),
                       [&](const vec3& q) { return glm::distance(p, q) < 1e-4f; });
}

struct Case
{
    const char* name;
    std::vector<vec3> targets;
    float maxLength;
    bool wall;
    // Indices into targets, in the order they are visited.
    std::vector<int> reached;
};

class DashPlannerTest : public ::testing::TestWithParam<Case>
{
};

TEST_P(DashPlannerTest, VisitsTheReachableTargetsNearestFirst)
{
    const Case& c = GetParam();
    game::DashRequest request;
    request.targets = c.targets;
    request.maxLength = c.maxLength;
    // Without overshoot the stroke ends at its last target, so each case's length comes from the
    // targets and detours alone.
    request.overshoot = 0.0f;
    if (c.wall)
        request.isClear = AvoidsWall;
    const game::DashPlan plan = game::PlanDash(request);

    EXPECT_EQ(plan.reached, c.reached);
    ASSERT_FALSE(plan.points.empty());
    EXPECT_EQ(plan.points.front(), request.start);
    EXPECT_LE(plan.length, c.maxLength + 1e-4f);
    float drawn = 0.0f;
    for (std::size_t i = 1; i < plan.points.size(); ++i)
    {
        const float step = glm::distance(plan.points[i - 1], plan.points[i]);
        // A long leg has to be cut into points no further apart than the requested spacing.
        EXPECT_LE(step, request.spacing + 1e-4f) << "between points " << i - 1 << " and " << i;
        drawn += step;
        if (c.wall)
        {
            // Each drawn piece is tested again, so a detour that clips the wall between two points
            // fails here.
            EXPECT_TRUE(AvoidsWall(plan.points[i - 1], plan.points[i])) << "crosses the wall at " << i;
        }
    }
    EXPECT_NEAR(drawn, plan.length, 1e-3f);
    // The dash runs over every target it visits, not merely near it.
    for (int index : plan.reached)
        EXPECT_TRUE(Contains(plan.points, c.targets[static_cast<std::size_t>(index)])) << index;
}

// In the first case target 1 is 2 away, then target 2 at 3 beats target 0 at 4, so the order
// differs from the list. With a limit of 25 the target at 10 fits and the one at 30 does not. The
// straight way to x = 8 would fit in 8.5, but going round a wall end takes at least 2 * sqrt(4 * 4
// + 2 * 2), about 8.94, so nothing is reached.
INSTANTIATE_TEST_SUITE_P(
    Strokes, DashPlannerTest,
    ::testing::Values(
        Case{"NearestNeighbourNotListOrder", {{6, 0, 0}, {2, 0, 0}, {2, 0, 3}}, 100, false, {1, 2, 0}},
        Case{"StopsBeforeTheLengthRunsOut", {{10, 0, 0}, {30, 0, 0}}, 25, false, {0}},
        Case{"StepsAroundAWall", {{8, 0, 0}}, 100, true, {0}},
        Case{"TheDetourCountsAgainstTheLength", {{8, 0, 0}}, 8.5f, true, {}},
        Case{"NothingToReach", {}, 100, false, {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(DashPlannerOvershootTest, RunsOnPastTheLastTargetAlongTheLastLeg)
{
    game::DashRequest request;
    request.targets = {{0, 0, 5}};
    const game::DashPlan plan = game::PlanDash(request);
    ASSERT_EQ(plan.reached, std::vector<int>{0});
    // The overshoot is left at its default, which adds 1 to the 5 of the only leg.
    EXPECT_NEAR(glm::distance(plan.points.back(), vec3(0, 0, 6)), 0.0f, 1e-4f);
    EXPECT_NEAR(plan.length, 6.0f, 1e-4f);
}

TEST(DashPlannerOvershootTest, NoTargetReachedMeansNoStroke)
{
    game::DashRequest request;
    request.targets = {{0, 0, 5}};
    request.isClear = [](const vec3&, const vec3&, float) { return false; };
    const game::DashPlan plan = game::PlanDash(request);
    EXPECT_TRUE(plan.reached.empty());
    // The plan still holds the start point, so an empty stroke shows in the reached list and not
    // as an empty point list.
    EXPECT_EQ(plan.points, std::vector<vec3>{request.start});
}
} // namespace

TEST(DashPlannerOvershootTest, WithEveryTargetReachedItEndsAtTheWayOn)
{
    game::DashRequest request;
    request.targets = {{0, 0, 5}};
    request.wayOn = vec3(0, 0, 12);
    const game::DashPlan plan = game::PlanDash(request);
    // With no target left the stroke goes all the way to the way on, 5 + 7 = 12, instead of
    // stopping after the overshoot.
    EXPECT_EQ(plan.points.back(), vec3(0, 0, 12));
    EXPECT_NEAR(plan.length, 12.0f, 1e-4f);
}

TEST(DashPlannerOvershootTest, WithTargetsLeftItRunsOutTowardTheWayOn)
{
    game::DashRequest request;
    request.targets = {{0, 0, 5}, {0, 0, 40}};
    request.maxLength = 20.0f;
    request.overshoot = 2.0f;
    request.wayOn = vec3(10, 3, 5); // its height does not tilt the run
    const game::DashPlan plan = game::PlanDash(request);
    EXPECT_EQ(plan.reached, std::vector<int>{0});
    // The target at 40 lies beyond the limit of 20, so the run is just the overshoot of 2 from (0,
    // 0, 5) toward x = 10. Were the height of 3 kept, the end would rise to about y = 0.57.
    EXPECT_NEAR(glm::distance(plan.points.back(), vec3(2, 0, 5)), 0.0f, 1e-4f);
}

TEST(DashPlannerOvershootTest, RunsStraightOnWhenTheWayOnIsBlocked)
{
    game::DashRequest request;
    request.targets = {{0, 0, 5}};
    request.wayOn = vec3(10, 0, 5);
    // Refuses legs ending at x = 0.5 or more, so the way on is closed while the line straight
    // ahead at x = 0 stays open.
    request.isClear = [](const vec3&, const vec3& b, float) { return b.x < 0.5f; };
    const game::DashPlan plan = game::PlanDash(request);
    EXPECT_NEAR(glm::distance(plan.points.back(), vec3(0, 0, 6)), 0.0f, 1e-4f);
}

TEST(DashPlannerOvershootTest, TellsEachLegHowFarTheStrokeHasCome)
{
    game::DashRequest request;
    request.targets = {{2, 0, 0}, {2, 0, 3}};
    std::vector<float> along;
    request.isClear = [&](const vec3&, const vec3&, float length)
    {
        along.push_back(length);
        return true;
    };
    game::PlanDash(request);
    // The callback gets the length drawn before the leg it is asked about: 0, then 2, then 2 + 3 =
    // 5. Comparing the whole list also fixes the number of calls when everything is clear.
    EXPECT_EQ(along, (std::vector<float>{0.0f, 2.0f, 5.0f})); // the second leg, then the run past the last
}
