#pragma once
// Walks back to the tracer (at the area's exit point) after a cleared area.
#include "states/IState.h"

namespace Tarvix::Tech
{

class Player;

class PlayerGoToTracer : public IState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    Player* m_Player = nullptr;
    bool m_StartMoving = false;
};

} // namespace Tarvix::Tech
