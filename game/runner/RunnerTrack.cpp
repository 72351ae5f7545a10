/*
 * Answers questions about a piece's path and ground without building a scene. The constructor
 * measures the path once, and At and Nearest use those distances to turn a distance or a point
 * into a place on it. JumpFrom combines both to find where a jump starts, then steps the body
 * through the air against the ground boxes until it lands or fails.
 */
#include "game/runner/RunnerTrack.h"

#include "game/runner/RunnerTuning.h"

#include <algorithm>
#include <cmath>

namespace game
{
namespace
{
constexpr float FLIGHT_STEP = 1.0f / 240.0f;
constexpr float FLIGHT_LIMIT = 6.0f; // seconds: a runner in the air that long is lost
// A landing this close to an edge of the ground tips the body off it.
constexpr float LANDING_MARGIN = 0.3f;

// Looks at x and z alone, edges included. A positive `grow` lets a body overhang the box, a
// negative one demands a margin: at -0.3, a box 4 wide accepts points up to 1.7 from its middle.
bool Inside(const PieceBox& box, const glm::vec3& point, float grow)
{
    return std::fabs(point.x - box.center.x) <= box.size.x * 0.5f + grow &&
           std::fabs(point.z - box.center.z) <= box.size.z * 0.5f + grow;
}

float Top(const PieceBox& box)
{
    return box.center.y + box.size.y * 0.5f;
}
} // namespace

// Stores one running distance per point. The piece is held by reference, so it must outlive the
// track and keep its points unchanged.
RunnerTrack::RunnerTrack(const RunnerPiece& piece) : m_Piece(piece)
{
    const std::vector<glm::vec3>& points = piece.splinePoints;
    for (std::size_t i = 0; i < points.size(); ++i)
    {
        if (i > 0)
            m_Length += glm::length(points[i] - points[i - 1]);
        m_Distances.push_back(m_Length);
    }
}

TrackPoint RunnerTrack::At(float distance) const
{
    const std::vector<glm::vec3>& points = m_Piece.splinePoints;
    TrackPoint at;
    if (points.empty())
        return at;
    at.position = points.front();
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        const float length = m_Distances[i + 1] - m_Distances[i];
        if (length <= 0.0f)
            continue;
        at.forward = (points[i + 1] - points[i]) / length;
        // Clamping keeps the result on the path: a negative distance gives the start, one past the
        // end the last point. With points at 0, 10 and 15, a distance of 12 fills the first
        // segment and then goes 2 into the second.
        const float into = std::clamp(distance - m_Distances[i], 0.0f, length);
        at.position = points[i] + at.forward * into;
        at.distance = m_Distances[i] + into;
        if (distance <= m_Distances[i + 1])
            break;
    }
    return at;
}

TrackPoint RunnerTrack::Nearest(const glm::vec3& point) const
{
    const std::vector<glm::vec3>& points = m_Piece.splinePoints;
    TrackPoint best;
    float bestDistance = INFINITY;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
    {
        const glm::vec3 segment = points[i + 1] - points[i];
        const float length = glm::length(segment);
        if (length <= 0.0f)
            continue;
        const glm::vec3 forward = segment / length;
        const float into = std::clamp(glm::dot(point - points[i], forward), 0.0f, length);
        const glm::vec3 on = points[i] + forward * into;
        const float d = glm::length(point - on);
        // On a tie, as at a shared corner, the earlier segment wins and supplies the direction.
        if (d < bestDistance)
        {
            bestDistance = d;
            best = {on, forward, m_Distances[i] + into};
        }
    }
    // No segment had any length, so the first point stands in, with the default +Z direction.
    if (!std::isfinite(bestDistance) && !points.empty())
        best.position = points.front();
    return best;
}

std::optional<float> RunnerTrack::GroundTopUnder(const glm::vec3& point, float tolerance) const
{
    // Where several boxes qualify, the first in the list is taken, not the closest in height.
    for (const PieceBox& box : m_Piece.ground)
        if (Inside(box, point, 0.0f) && std::fabs(Top(box) - point.y) <= tolerance)
            return Top(box);
    return std::nullopt;
}

RunnerTrack::Flight RunnerTrack::JumpFrom(const glm::vec3& pad) const
{
    using namespace RunnerTuning;
    Flight flight;
    const TrackPoint onPath = Nearest(pad);
    // The body meets the pad's trigger with its front: half of each before the pad's centre.
    const float reach = JUMP_PAD_SIZE.z * 0.5f + HALF_WIDTH;
    const TrackPoint leave = At(std::max(0.0f, onPath.distance - reach));
    flight.departure = leave.position;
    glm::vec3 body = leave.position + glm::vec3(0.0f, HALF_HEIGHT, 0.0f);
    // The force acts for one physics step: 400 * 0.02 / 1 gives 8 upwards and, through the added
    // path direction, 8 forwards. MOVE_SPEED plays no part in the flight.
    glm::vec3 velocity = (leave.forward + JUMP_DIRECTION) * (JUMP_FORCE * FIXED_STEP / MASS);
    float lowest = leave.position.y;
    for (const PieceBox& box : m_Piece.ground)
        lowest = std::min(lowest, Top(box));
    float feetBefore = body.y - HALF_HEIGHT;
    for (float t = 0.0f; t < FLIGHT_LIMIT; t += FLIGHT_STEP)
    {
        velocity.y += GRAVITY * FLIGHT_STEP;
        body += velocity * FLIGHT_STEP;
        const float feet = body.y - HALF_HEIGHT;
        flight.landing = glm::vec3(body.x, feet, body.z);
        flight.seconds = t + FLIGHT_STEP;
        for (const PieceBox& box : m_Piece.ground)
        {
            const float top = Top(box);
            const float bottom = box.center.y - box.size.y * 0.5f;
            if (!Inside(box, body, HALF_WIDTH) || feet > top || body.y + HALF_HEIGHT < bottom)
                continue;
            // Feet already below the top before this step mean the body came in from the side;
            // otherwise it crossed the top from above. With a top at 0, going from 0.02 to -0.01
            // is a landing.
            if (feetBefore < top)
            {
                flight.failure = "runs into the side of the ground";
                return flight;
            }
            if (!Inside(box, body, -LANDING_MARGIN))
            {
                flight.failure = "comes down on the edge of the ground and tips off it";
                return flight;
            }
            // The last step may end slightly below the surface, so the height is set back to it.
            flight.landing.y = top;
            flight.lands = true;
            return flight;
        }
        feetBefore = feet;
        if (feet < lowest - FALL_DEATH_DEPTH)
            break;
    }
    flight.failure = "comes down where there is no ground";
    return flight;
}

} // namespace game
