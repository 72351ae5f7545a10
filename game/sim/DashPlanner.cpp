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

bool Clear(const DashRequest& request, const glm::vec3& a, const glm::vec3& b)
{
    return !request.isClear || request.isClear(a, b);
}

// The way from `from` to `to`: the corners after `from`, ending with `to`; empty when blocked.
std::vector<glm::vec3> FindLeg(const DashRequest& request, const glm::vec3& from, const glm::vec3& to)
{
    if (Clear(request, from, to))
        return {to};
    glm::vec3 along = to - from;
    along.y = 0.0f;
    if (glm::length(along) < 1e-4f)
        return {};
    const glm::vec3 side = glm::normalize(glm::vec3(-along.z, 0.0f, along.x));
    const glm::vec3 middle = (from + to) * 0.5f;
    for (float step : SIDE_STEPS)
        for (float sign : {1.0f, -1.0f})
        {
            const glm::vec3 corner = middle + side * (step * sign);
            if (Clear(request, from, corner) && Clear(request, corner, to))
                return {corner, to};
        }
    return {};
}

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
    std::vector<int> left(request.targets.size());
    std::iota(left.begin(), left.end(), 0);
    glm::vec3 at = request.start;
    while (!left.empty())
    {
        std::sort(left.begin(), left.end(),
                  [&](int a, int b)
                  {
                      return glm::distance(at, request.targets[static_cast<std::size_t>(a)]) <
                             glm::distance(at, request.targets[static_cast<std::size_t>(b)]);
                  });
        bool went = false;
        for (std::size_t i = 0; i < left.size() && !went; ++i)
        {
            const glm::vec3 target = request.targets[static_cast<std::size_t>(left[i])];
            const std::vector<glm::vec3> leg = FindLeg(request, at, target);
            const float length = LegLength(at, leg);
            if (leg.empty() || plan.length + length > request.maxLength)
                continue;
            corners.insert(corners.end(), leg.begin(), leg.end());
            plan.length += length;
            plan.reached.push_back(left[i]);
            at = target;
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            went = true;
        }
        if (!went)
            break;
    }
    if (corners.size() >= 2 && request.overshoot > 0.0f)
    {
        const glm::vec3 last = corners[corners.size() - 1];
        const glm::vec3 before = corners[corners.size() - 2];
        if (glm::distance(last, before) > 1e-4f)
        {
            const float room = std::min(request.overshoot, request.maxLength - plan.length);
            const glm::vec3 beyond = last + glm::normalize(last - before) * room;
            if (room > 0.0f && Clear(request, last, beyond))
            {
                corners.push_back(beyond);
                plan.length += room;
            }
        }
    }
    plan.points = Subdivide(corners, request.spacing > 0.0f ? request.spacing : 0.2f);
    return plan;
}

} // namespace game
