#pragma once
// Falls after a dash that ended in the air, until the area is clear.
#include "states/IState.h"

namespace Tarvix::Tech
{

class Player;

class PlayerAirborne : public IState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    Player* m_Player = nullptr;
};

} // namespace Tarvix::Tech
