/*
 * Predicts whether the runner will touch a moving hazard within the horizon if the screen is held
 * as a plan says. FirstHit takes one snapshot of the hazards, then steps through time, placing the
 * runner with RunnerAt and each hazard with HazardTrack::At, and tests the pair with Touch. The
 * plan changes the hazards' progress only, not the runner's. Nothing in the world is moved, so
 * many plans can be tried in one frame.
 */
#include "game/runner/HazardForecast.h"

#include "Modules/Runner-Module/MoveOnPath.h"
#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "Modules/Runner-Module/RunnerPlayerMove.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/Spline.h"
#include "engine/tween/TweenPath.h"
#include "game/runner/RunnerHazard.h"
#include "game/runner/RunnerTuning.h"

#include <cmath>
#include <vector>

namespace game
{
namespace
{
using Tarvix::Tech::MoveOnPath;
using Tarvix::Tech::RunnerPlayerController;

// Kept between the runner and a hazard on top of their sizes: a frame's travel and some.
constexpr float SAFETY = 0.25f;

// One hazard's motion as it stands at the snapshot. The parent pointer is borrowed, so a track
// must not outlive the FirstHit call that made it.
struct HazardTrack
{
    engine::TweenPath path;
    const engine::Transform* parent;
    double elapsed;
    float duration;
    bool loop;
    float speed; // 1 while its tween runs, 0 once stopped
    glm::vec3 halfExtents;

    glm::vec3 At(float seconds, const HazardForecast::Plan& plan) const
    {
        const float first = plan.heldFirst ? MoveOnPath::HELD_SPEED : 1.0f;
        const float then = plan.heldFirst ? 1.0f : MoveOnPath::HELD_SPEED;
        // Splits the time at the switch and weighs each part by its speed. Held first with a
        // switch at 0.5, one second ahead adds 0.5 * 0.2 + 0.5 * 1 = 0.6 seconds of path time.
        const float before = std::min(seconds, plan.switchAt);
        const float after = std::max(0.0f, seconds - plan.switchAt);
        double time = elapsed + static_cast<double>(speed * (before * first + after * then));
        double fraction = time / duration;
        // A looping path wraps, so 1.25 becomes 0.25; any other stays at its end.
        fraction = loop ? fraction - std::floor(fraction) : std::min(fraction, 1.0);
        const glm::vec3 local = path.PointAt(static_cast<float>(fraction));
        return parent ? parent->TransformPoint(local) : local;
    }
};

std::vector<HazardTrack> Hazards(engine::World& world)
{
    std::vector<HazardTrack> tracks;
    for (const RunnerHazard* hazard : world.FindObjectsOfType<RunnerHazard>())
    {
        const MoveOnPath* mover = hazard->m_Mover.Get();
        // A duration that is not above zero would break the division in At.
        if (!mover || mover->wayPoints.empty() || !(mover->duration > 0.0f))
            continue;
        // The way points leave out where the path begins, so the start goes in front.
        std::vector<glm::vec3> points{hazard->m_PathStart};
        points.insert(points.end(), mover->wayPoints.begin(), mover->wayPoints.end());
        const bool running = mover->tween.IsPlaying();
        tracks.push_back({engine::TweenPath(points, engine::PathType::Linear, MoveOnPath::PATH_RESOLUTION),
                          hazard->GetTransform().Parent(), mover->tween.Elapsed(), mover->duration,
                          mover->loop, running ? 1.0f : 0.0f, hazard->m_HalfExtents});
    }
    return tracks;
}

// Where the runner's body will be `seconds` from now.
glm::vec3 RunnerAt(const RunnerPlayerController& runner, float seconds)
{
    const engine::Spline* spline = runner.Spline();
    const auto* move = runner.GetState<Tarvix::Tech::RunnerPlayerMove>();
    if (spline && move && runner.IsInState<Tarvix::Tech::RunnerPlayerMove>())
    {
        // The absolute speed makes the distance positive whatever the sign of MoveSpeed.
        const double percent = spline->Travel(move->CurrentPercent(), std::abs(runner.MoveSpeed) * seconds);
        return spline->EvaluatePosition(percent) + runner.PositionOffset();
    }
    // Off the spline the body is taken to fly freely: position + velocity * t + half of gravity *
    // t squared.
    const engine::Rigidbody* body = runner.RB();
    const glm::vec3 velocity = body ? body->Velocity() : glm::vec3(0.0f);
    return runner.BodyPosition() + velocity * seconds +
           glm::vec3(0.0f, 0.5f * RunnerTuning::GRAVITY * seconds * seconds, 0.0f);
}

bool Touch(const glm::vec3& runner, const glm::vec3& hazardBase, const glm::vec3& half)
{
    // The hazard's position is its base, so its centre lies half its height above. The margin
    // widens x and z only.
    const glm::vec3 centre = hazardBase + glm::vec3(0.0f, half.y, 0.0f);
    return std::fabs(runner.x - centre.x) < RunnerTuning::HALF_WIDTH + half.x + SAFETY &&
           std::fabs(runner.y - centre.y) < RunnerTuning::HALF_HEIGHT + half.y &&
           std::fabs(runner.z - centre.z) < RunnerTuning::HALF_WIDTH + half.z + SAFETY;
}
} // namespace

std::optional<float> HazardForecast::FirstHit(const Plan& plan) const
{
    const RunnerPlayerController* runner = m_World.FindObjectOfType<RunnerPlayerController>();
    if (!runner)
        return std::nullopt;
    const std::vector<HazardTrack> hazards = Hazards(m_World);
    // Starts at zero, so a hazard already touched gives 0 and not an empty result.
    for (float t = 0.0f; t <= HORIZON; t += STEP)
    {
        const glm::vec3 body = RunnerAt(*runner, t);
        for (const HazardTrack& hazard : hazards)
            if (Touch(body, hazard.At(t, plan), hazard.halfExtents))
                return t;
    }
    return std::nullopt;
}

} // namespace game
