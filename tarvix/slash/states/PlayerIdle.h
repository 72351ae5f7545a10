#pragma once
// Waits for the start of the game with the tracer on the spline under the character.
#include "states/IState.h"

namespace Tarvix::Tech
{

class Player;

class PlayerIdle : public IState
{
public:
    void OnStateEnter() override;

private:
    Player* m_Player = nullptr;
};

} // namespace Tarvix::Tech
