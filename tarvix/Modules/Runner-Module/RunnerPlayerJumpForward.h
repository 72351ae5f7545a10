#pragma once
// The push of a jump: in its first frame the body turns dynamic and is pushed along its forward plus
// the jump direction; then the runner scans for ground.
#include "states/IState.h"

namespace Tarvix::Tech
{

class RunnerPlayerController;

class RunnerPlayerJumpForward : public IState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    RunnerPlayerController* m_RunnerPlayerController = nullptr;
};

} // namespace Tarvix::Tech
