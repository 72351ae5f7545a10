#pragma once
// Where a finger goes for one dash: from the character through as many targets as one stroke can
// reach, nearest first, around whatever the caller says must not be crossed. It works on the
// ground in world units; the caller turns the points into screen points one frame at a time.
#include <glm/glm.hpp>

#include <functional>
#include <optional>
#include <vector>

namespace game
{

struct DashRequest
{
    glm::vec3 start{0.0f};
    std::vector<glm::vec3> targets;
    float maxLength = 100.0f; // of the whole stroke
    float spacing = 0.2f;     // between consecutive points: a dash travels 0.0067 s per point
    float overshoot = 1.0f;   // past the last target, so the dash runs through it, not onto it
    // The way on: once every target is reached the stroke goes on to end there (the character
    // then leaves from there), or, when it cannot, the run past the last target heads toward it
    // (the character ends facing it). Without one the run keeps the last leg's direction.
    std::optional<glm::vec3> wayOn;
    // Whether the straight stroke from a to b may be drawn and dashed along, `along` being the
    // stroke's length up to a (the dash gets there in proportion). Empty: always.
    std::function<bool(const glm::vec3& a, const glm::vec3& b, float along)> isClear;
};

struct DashPlan
{
    std::vector<glm::vec3> points; // the start first, then every `spacing` or closer
    std::vector<int> reached;      // indices of the targets on the way, in the order visited
    float length = 0.0f;
};

// Visits the nearest target that can be reached next in a straight line, or else the nearest one
// around a single side step, while the stroke stays within its length; with every target reached
// it ends at the way on. Targets that cannot be reached are
// left for a later dash; with none reachable the plan holds the start alone.
DashPlan PlanDash(const DashRequest& request);

} // namespace game
