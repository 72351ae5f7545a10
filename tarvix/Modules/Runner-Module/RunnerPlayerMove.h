#pragma once
// The runner on the spline: a kinematic body carried forward |MoveSpeed| units a second and turned to
// face along the spline. It enters at the spline point nearest to the body.
#include "states/IState.h"

namespace Tarvix::Tech
{

class RunnerPlayerController;

class RunnerPlayerMove : public IState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;

    // Where the runner is along the spline, as a fraction 0..1 of its length.
    double CurrentPercent() const { return m_CurrentPercent; }

private:
    double m_CurrentPercent = 0.0;
    RunnerPlayerController* m_RunnerPlayerController = nullptr;
};

} // namespace Tarvix::Tech
