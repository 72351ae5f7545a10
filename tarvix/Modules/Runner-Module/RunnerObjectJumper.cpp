/*
 * Passes the contact on to the runner's Jump, with no condition of its own.
 */
#include "Modules/Runner-Module/RunnerObjectJumper.h"

#include "Modules/Runner-Module/RunnerPlayerController.h"

namespace Tarvix::Tech
{

void RunnerObjectJumper::HandleInteraction(RunnerPlayerController& runnerPlayerController)
{
    runnerPlayerController.Jump();
}

} // namespace Tarvix::Tech
