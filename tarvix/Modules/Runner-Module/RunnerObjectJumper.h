#pragma once
// A jump pad: the runner that touches it jumps.
#include "Modules/Runner-Module/IRunnerObject.h"

namespace Tarvix::Tech
{

class RunnerObjectJumper : public IRunnerObject
{
public:
    void HandleInteraction(RunnerPlayerController& runnerPlayerController) override;
};

} // namespace Tarvix::Tech
