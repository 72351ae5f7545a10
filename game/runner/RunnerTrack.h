#pragma once
// The geometry of a runner piece that its checks and its bot reason with: its path as the polyline
// of its points (the built spline runs close to it), the ground under a point, and the flight of a
// jump from a pad, predicted with the numbers the runner flies with (RunnerTuning.h).
#include "game/runner/RunnerPiece.h"

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace game
{

struct TrackPoint
{
    glm::vec3 position{0.0f};
    glm::vec3 forward{0.0f, 0.0f, 1.0f};
    float distance = 0.0f; // along the path from its start
};

class RunnerTrack
{
public:
    explicit RunnerTrack(const RunnerPiece& piece);

    float Length() const { return m_Length; }
    TrackPoint At(float distance) const;
    // The nearest point of the path to `point`.
    TrackPoint Nearest(const glm::vec3& point) const;
    // The top of the ground whose footprint holds `point` (x and z) and lies within `tolerance` of
    // its height; none over a gap.
    std::optional<float> GroundTopUnder(const glm::vec3& point, float tolerance) const;

    struct Flight
    {
        glm::vec3 departure{0.0f}; // on the path, where the runner leaves it
        glm::vec3 landing{0.0f};   // where its feet come down, or where it was when it was lost
        bool lands = false;
        const char* failure = ""; // why it does not land
        float seconds = 0.0f;
    };
    // The jump thrown by a pad at `pad` (on the path).
    Flight JumpFrom(const glm::vec3& pad) const;

private:
    const RunnerPiece& m_Piece;
    std::vector<float> m_Distances; // at each point
    float m_Length = 0.0f;
};

} // namespace game
