/*
 * Plans one dash stroke as a greedy walk over the targets. PlanDash collects corner points, taking
 * straight legs where the caller's isClear allows them and a single side step where it does not,
 * and keeps the running length within maxLength. It then ends the stroke at the way on or runs a
 * little past the last target, and Subdivide turns the corners into closely spaced points. The
 * running length is also passed to isClear, so the caller can judge a leg by when the dash gets
 * there.
 */
#include "game/sim/DashPlanner.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace game
{
namespace
{
// Side steps tried, in world units either side of a blocked leg's middle, smallest first.
constexpr float SIDE_STEPS[] = {1.5f, 3.0f, 4.5f, 6.0f, 8.0f};

bool Clear(const DashRequest& request, const glm::vec3& a, const glm::vec3& b, float along)
{
    return !request.isClear || request.isClear(a, b, along);
}

// A way round from `from` (reached after `along`) to `to` by one side step: the corner and `to`;
// empty when every side step is blocked too.
std::vector<glm::vec3> FindDetour(const DashRequest& request, const glm::vec3& from, const glm::vec3& to,
                                  float along)
{
    glm::vec3 way = to - from;
    way.y = 0.0f;
    if (glm::length(way) < 1e-4f)
        return {};
    // Perpendicular to the way on the ground. From (0,0,0) to (4,0,0) the side is (0,0,1), so the
    // first corner tried is (2,0,1.5) and the way round measures 2.5 + 2.5 = 5 instead of 4.
    const glm::vec3 side = glm::normalize(glm::vec3(-way.z, 0.0f, way.x));
    const glm::vec3 middle = (from + to) * 0.5f;
    // Both sides are tried at each distance before a wider one, and the first clear pair wins. The
    // length limit is not checked here; the callers do that.
    for (float step : SIDE_STEPS)
        for (float sign : {1.0f, -1.0f})
        {
            const glm::vec3 corner = middle + side * (step * sign);
            // The second half starts later along the stroke, so its check adds the length of the
            // first half.
            if (Clear(request, from, corner, along) &&
                Clear(request, corner, to, along + glm::distance(from, corner)))
                return {corner, to};
        }
    return {};
}

// The leg holds only the points after `from`. An empty leg measures 0, so callers must test for
// emptiness and not rely on the length.
float LegLength(const glm::vec3& from, const std::vector<glm::vec3>& leg)
{
    float length = 0.0f;
    glm::vec3 at = from;
    for (const glm::vec3& p : leg)
    {
        length += glm::distance(at, p);
        at = p;
    }
    return length;
}

// Directions to run on past the last target, preferred first: toward the way on, then straight on.
std::vector<glm::vec3> RunOutHeadings(const DashRequest& request, const glm::vec3& last,
                                      const glm::vec3& before)
{
    // At most two headings, and none when the points coincide: the length checks keep normalize
    // from dividing by zero.
    std::vector<glm::vec3> headings;
    if (request.wayOn)
    {
        glm::vec3 on = *request.wayOn - last;
        on.y = 0.0f;
        if (glm::length(on) > 1e-4f)
            headings.push_back(glm::normalize(on));
    }
    if (glm::distance(last, before) > 1e-4f)
        headings.push_back(glm::normalize(last - before));
    return headings;
}

// Adds the way from `at` to `to` (straight only, or round only) when it fits in the stroke's length.
bool TryLeg(const DashRequest& request, std::vector<glm::vec3>& corners, DashPlan& plan, const glm::vec3& at,
            const glm::vec3& to, bool straight)
{
    // On failure neither the corners nor the plan are touched, so another attempt can follow. On
    // success the caller still has to update its own position.
    const std::vector<glm::vec3> leg =
        straight
            ? (Clear(request, at, to, plan.length) ? std::vector<glm::vec3>{to} : std::vector<glm::vec3>{})
            : FindDetour(request, at, to, plan.length);
    const float length = LegLength(at, leg);
    if (leg.empty() || plan.length + length > request.maxLength)
        return false;
    corners.insert(corners.end(), leg.begin(), leg.end());
    plan.length += length;
    return true;
}

// Straight if it can, else round.
bool TryLeg(const DashRequest& request, std::vector<glm::vec3>& corners, DashPlan& plan, const glm::vec3& at,
            const glm::vec3& to)
{
    return TryLeg(request, corners, plan, at, to, true) || TryLeg(request, corners, plan, at, to, false);
}

std::vector<glm::vec3> Subdivide(const std::vector<glm::vec3>& corners, float spacing)
{
    std::vector<glm::vec3> points;
    if (corners.empty())
        return points;
    points.push_back(corners.front());
    for (std::size_t i = 1; i < corners.size(); ++i)
    {
        const glm::vec3 a = corners[i - 1];
        const glm::vec3 b = corners[i];
        // Rounding up keeps the gaps at or below the spacing: a leg of 0.5 at 0.2 gives 3 steps of
        // about 0.167. The minimum of one step keeps the end point of a leg with no length.
        const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(a, b) / spacing)));
        for (int s = 1; s <= steps; ++s)
            points.push_back(a + (b - a) * (static_cast<float>(s) / static_cast<float>(steps)));
    }
    return points;
}
} // namespace

DashPlan PlanDash(const DashRequest& request)
{
    DashPlan plan;
    std::vector<glm::vec3> corners{request.start};
    // Holds indices, not positions, because the plan reports the reached targets by their place in
    // the request.
    std::vector<int> left(request.targets.size());
    std::iota(left.begin(), left.end(), 0);
    glm::vec3 at = request.start;
    while (!left.empty())
    {
        // Sorted again on each pass, since the distances are measured from wherever the stroke has
        // got to.
        std::sort(left.begin(), left.end(),
                  [&](int a, int b)
                  {
                      return glm::distance(at, request.targets[static_cast<std::size_t>(a)]) <
                             glm::distance(at, request.targets[static_cast<std::size_t>(b)]);
                  });
        // Straight legs first, nearest first; only then the ways round.
        bool went = false;
        // A clear target wins over a nearer blocked one: with one blocked at 2 units and one clear
        // at 5, the stroke goes to the one at 5 first and then tries the other from there.
        for (const bool straight : {true, false})
        {
            for (std::size_t i = 0; i < left.size() && !went; ++i)
            {
                const glm::vec3 target = request.targets[static_cast<std::size_t>(left[i])];
                if (plan.length + glm::distance(at, target) > request.maxLength)
                    continue; // no way there is shorter than the straight one
                const std::vector<glm::vec3> leg =
                    straight ? (Clear(request, at, target, plan.length) ? std::vector<glm::vec3>{target}
                                                                        : std::vector<glm::vec3>{})
                             : FindDetour(request, at, target, plan.length);
                const float length = LegLength(at, leg);
                if (leg.empty() || plan.length + length > request.maxLength)
                    continue;
                corners.insert(corners.end(), leg.begin(), leg.end());
                plan.length += length;
                plan.reached.push_back(left[i]);
                at = target;
                // Erasing shifts the later indices, so `went` has to end the inner loop before i
                // is used again.
                left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
                went = true;
            }
            if (went)
                break;
        }
        // Each pass removes one target or stops here, so the loop ends. Targets still left also
        // rule out the way on below.
        if (!went)
            break;
    }
    // The call to TryLeg does the work as part of the condition, so it must stay last: it adds the
    // leg only when no target is left and the stroke has moved at all.
    if (left.empty() && request.wayOn && corners.size() >= 2 &&
        TryLeg(request, corners, plan, at, *request.wayOn))
        ; // the stroke ends where the character goes on from
    else if (corners.size() >= 2 && request.overshoot > 0.0f)
    {
        const glm::vec3 last = corners.back();
        // The run-out also counts toward the limit: at length 99.6 of 100, an overshoot of 1 is
        // cut to 0.4. With no room left nothing is added.
        const float room = std::min(request.overshoot, request.maxLength - plan.length);
        for (const glm::vec3 heading : RunOutHeadings(request, last, corners[corners.size() - 2]))
        {
            const glm::vec3 beyond = last + heading * room;
            if (room > 0.0f && Clear(request, last, beyond, plan.length))
            {
                corners.push_back(beyond);
                plan.length += room;
                break;
            }
        }
    }
    // A spacing of zero or less would break the division in Subdivide, so 0.2 takes its place.
    plan.points = Subdivide(corners, request.spacing > 0.0f ? request.spacing : 0.2f);
    return plan;
}

} // namespace game
