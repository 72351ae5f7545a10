#pragma once
// Walks back to the tracer after a cleared area: at the area's exit point, or where the way there
// is clear of obstacles (Player::PlaceTracerForWayBack).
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
