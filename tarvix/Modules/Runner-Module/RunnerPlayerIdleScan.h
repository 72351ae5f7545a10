#pragma once
// The runner in the air. Once it has been here longer than IdleScanGroundAfter and touches ground it
// goes back onto the spline; until then nothing limits its flight.
#include "states/IState.h"

namespace Tarvix::Tech
{

class RunnerPlayerController;

class RunnerPlayerIdleScan : public IState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    RunnerPlayerController* m_RunnerPlayerController = nullptr;
};

} // namespace Tarvix::Tech
