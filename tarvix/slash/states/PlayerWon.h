#pragma once
// The finish line: celebration and the level's win notice.
#include "states/IState.h"

namespace Tarvix::Tech
{

class Player;

class PlayerWon : public IState
{
public:
    void OnStateEnter() override;

private:
    Player* m_Player = nullptr;
};

} // namespace Tarvix::Tech
