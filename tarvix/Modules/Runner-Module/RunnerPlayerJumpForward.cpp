#include "Modules/Runner-Module/RunnerPlayerJumpForward.h"

#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "Modules/Runner-Module/RunnerPlayerIdleScan.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Tarvix::Tech
{

void RunnerPlayerJumpForward::OnStateEnter()
{
    IState::OnStateEnter();
    m_RunnerPlayerController = SO<RunnerPlayerController>();
}

void RunnerPlayerJumpForward::OnUpdate()
{
    RunnerPlayerController& runner = *m_RunnerPlayerController;
    if (engine::Rigidbody* body = runner.RB())
    {
        body->SetKinematic(false);
        // A force held for one fixed step, given at once: the same push whatever the frame time.
        const glm::vec3 direction = body->GetTransform().Forward() + runner.JumpDirection;
        body->AddForce(direction * runner.JumpForce * engine::Time::FixedDeltaTime(),
                       engine::ForceMode::Impulse);
    }
    runner.ChangeState<RunnerPlayerIdleScan>();
}

} // namespace Tarvix::Tech
