/*
 * Takes the ball from Waiting through Rolling to Ended and reports the result. Release hands the
 * body to physics; after that FixedUpdate looks for a loss while ReachGoal brings the win. Both
 * act only while Rolling and finish through End, which leaves that phase, so the first result
 * stands.
 */
#include "game/drawing/DrawingBall.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/drawing/DrawingRules.h"

#include <cmath>

namespace game
{

void DrawingBall::Awake()
{
    if (auto* body = GetSceneObject().GetComponent<engine::Rigidbody>())
        body->SetKinematic(true); // held where the level put it
}

void DrawingBall::Release()
{
    if (m_Phase != Phase::Waiting)
        return;
    m_Phase = Phase::Rolling;
    if (auto* body = GetSceneObject().GetComponent<engine::Rigidbody>())
    {
        body->SetKinematic(false);
        body->SetVelocity(glm::vec3(0.0f));
    }
}

void DrawingBall::ReachGoal()
{
    if (m_Phase == Phase::Rolling)
        End(true, "");
}

void DrawingBall::FixedUpdate()
{
    if (m_Phase != Phase::Rolling)
        return;
    const float step = engine::Time::DeltaTime();
    m_RollSeconds += step;
    const glm::vec3 at = GetSceneObject().GetTransform().Position();
    // Tested before rest and time, so a ball that is out of bounds counts as fallen even if
    // another limit is reached in the same step.
    if (at.y < DrawingRules::FALL_Y || std::abs(at.x) > DrawingRules::FALL_X)
        return End(false, FELL);
    const auto* body = GetSceneObject().GetComponent<engine::Rigidbody>();
    const float speed = body ? glm::length(body->Velocity()) : 0.0f;
    // One step at REST_SPEED or faster restarts the count, so a brief pause doesn't end the level.
    // Without a body the speed counts as zero.
    m_RestSeconds = speed < DrawingRules::REST_SPEED ? m_RestSeconds + step : 0.0f;
    if (m_RestSeconds >= DrawingRules::REST_SECONDS)
        return End(false, STOPPED);
    if (m_RollSeconds >= DrawingRules::ROLL_SECONDS)
        End(false, TOO_SLOW);
}

void DrawingBall::End(bool won, const char* cause)
{
    // The result is stored before the event goes out, so listeners can read it; with no event
    // manager it is stored all the same.
    m_Phase = Phase::Ended;
    m_Won = won;
    m_DeathCause = cause;
    Tarvix::Tech::TarvixSDK* host = Tarvix::Tech::TarvixSDK::Instance();
    Tarvix::Tech::EventManager* events = nullptr;
    if (host && host->TryGetManager(events) && events)
        events->TriggerEvent(won ? Tarvix::Tech::Bindings::Events::OnPlayerWon
                                 : Tarvix::Tech::Bindings::Events::OnPlayerDead);
}

} // namespace game
