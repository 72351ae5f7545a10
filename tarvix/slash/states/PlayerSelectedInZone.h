#pragma once
// The character is touched: time stands still while the finger draws the path.
#include "states/IState.h"

namespace Tarvix::Tech
{

class Player;

class PlayerSelectedInZone : public IState
{
public:
    void OnStateEnter() override;

private:
    Player* m_Player = nullptr;
};

} // namespace Tarvix::Tech
