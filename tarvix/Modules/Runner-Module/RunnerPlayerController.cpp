/*
 * Holds what the runner's states work with, such as body, spline and ground result, and changes
 * state when the ground ends or a jump is asked for. Start looks up the event manager and a
 * missing spline, then enters the move state; after that OnUpdate probes the ground each frame.
 * Without a body, positions come from the runner itself and velocity changes are skipped.
 */
#include "Modules/Runner-Module/RunnerPlayerController.h"

#include "Modules/Runner-Module/IRunnerObject.h"
#include "Modules/Runner-Module/RunnerPlayerIdleScan.h"
#include "Modules/Runner-Module/RunnerPlayerJumpForward.h"
#include "Modules/Runner-Module/RunnerPlayerMove.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "flow/HCController.h"
#include "states/StateConfigSO.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/Spline.h"

#include <cmath>

namespace Tarvix::Tech
{

RunnerPlayerController::RunnerPlayerController()
{
    m_StateConfigSO = std::make_shared<StateConfigSO>();
    m_StateConfigSO->AssetName = "RunnerPlayerController_StateConfigSO (built in)";
    m_StateConfigSO->ReinitializeForType(typeid(RunnerPlayerController));
}

engine::Rigidbody* RunnerPlayerController::RB() const
{
    return m_RB.Get();
}

engine::Spline* RunnerPlayerController::Spline() const
{
    return m_Spline.Get();
}

void RunnerPlayerController::SetSpline(engine::Spline* spline)
{
    m_Spline = engine::WeakOf(spline);
}

IInputHandler* RunnerPlayerController::InputHandler() const
{
    return m_InputHandler.Get();
}

glm::vec3 RunnerPlayerController::BodyPosition() const
{
    if (engine::Rigidbody* body = m_RB.Get())
        return body->GetTransform().Position();
    return GetTransform().Position();
}

void RunnerPlayerController::Start()
{
    if (TarvixSDK::HasInstance())
    {
        TarvixSDK* host = TarvixSDK::Instance();
        m_EventManager = engine::WeakOf(host->GetManager<Tarvix::Tech::EventManager>());
        if (!m_Spline)
            if (HCController* controller = host->GetGameController<HCController>())
                m_Spline = controller->LevelSpline;
    }
    // Comes last, so the spline is in place when the move state begins. Without a host the runner
    // still starts, with whatever spline it was given.
    ChangeState<RunnerPlayerMove>();
}

void RunnerPlayerController::OnUpdate()
{
    ProbeGround();
    // With no ground layer set the probe has nothing to find, and without the last test the runner
    // would leave the spline at once.
    if (IsInState<RunnerPlayerMove>() && !m_IsTouchingGround && m_GoundLayer != 0)
        RunOffTheEdge();
}

bool RunnerPlayerController::ProbeGround()
{
    m_IsTouchingGround =
        engine::PhysicsWorld::Of(GetWorld())
            .CheckSphere(BodyPosition() + m_GroundCheckOffset, m_GroundCheckRadius, m_GoundLayer);
    return m_IsTouchingGround;
}

void RunnerPlayerController::RunOffTheEdge()
{
    engine::Rigidbody* body = m_RB.Get();
    if (!body)
        return;
    // A kinematic body is not moved by forces or gravity, so this comes before the velocity. A
    // MoveSpeed of -6 gives the same 6 forward as 6 does.
    body->SetKinematic(false);
    body->SetVelocity(body->GetTransform().Forward() * std::abs(MoveSpeed));
    ChangeState<RunnerPlayerIdleScan>();
}

void RunnerPlayerController::Jump()
{
    ChangeState<RunnerPlayerJumpForward>();
    // Only the event depends on the manager; the jump itself happens without one.
    if (EventManager* events = m_EventManager.Get())
        events->TriggerEvent(Bindings::Events::OnCharacterJump, JUMP_EVENT_VALUE);
}

void RunnerPlayerController::ApplyLocalConstrains()
{
    engine::Rigidbody* body = m_RB.Get();
    if (!body)
        return;
    const glm::quat rotation = body->GetTransform().Rotation();
    // Turned into the body's own axes, where sideways and forward can be cleared, then turned
    // back. For an unrotated body (3, 5, 8) becomes (0, 5, 0).
    glm::vec3 local = glm::inverse(rotation) * body->Velocity();
    local.x = 0.0f;
    local.z = 0.0f;
    body->SetVelocity(rotation * local);
}

void RunnerPlayerController::OnTriggerEnter(engine::Collider& other)
{
    if (!IsActiveAndEnabled())
        return;
    engine::SceneObject& object = other.GetSceneObject();
    if (!engine::MaskHasLayer(m_RunnerObjectLayer, object.Layer()))
        return;
    if (IRunnerObject* runnerObject = object.GetComponent<IRunnerObject>())
        runnerObject->HandleInteraction(*this);
}

} // namespace Tarvix::Tech
