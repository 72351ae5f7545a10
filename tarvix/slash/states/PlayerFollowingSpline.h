#pragma once
// Runs along the spline behind the tracer; the camera returns to the default one shortly after.
#include "states/IState.h"

#include "engine/core/Routine.h"

namespace Tarvix::Tech
{

class Player;

class PlayerFollowingSpline : public IState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;
    void OnStateExit() override;

private:
    Player* m_Player = nullptr;
    engine::RoutineHandle m_CamChangeRoutine; // the pending camera switch
};

} // namespace Tarvix::Tech
