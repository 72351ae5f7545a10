/*
 * Waits out a minimum time in the state, then asks for ground contact each frame and hands the
 * runner over to RunnerPlayerMove.
 */
#include "Modules/Runner-Module/RunnerPlayerIdleScan.h"

#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "Modules/Runner-Module/RunnerPlayerMove.h"

namespace Tarvix::Tech
{

void RunnerPlayerIdleScan::OnStateEnter()
{
    IState::OnStateEnter();
    m_RunnerPlayerController = SO<RunnerPlayerController>();
}

void RunnerPlayerIdleScan::OnUpdate()
{
    RunnerPlayerController& runner = *m_RunnerPlayerController;
    // The delay matters after a jump: a body that has just been pushed may still touch the ground
    // and would return to the spline at once.
    if (runner.TimeInCurrentState() > runner.IdleScanGroundAfter && runner.IsTouchingGround())
        runner.ChangeState<RunnerPlayerMove>();
}

} // namespace Tarvix::Tech
