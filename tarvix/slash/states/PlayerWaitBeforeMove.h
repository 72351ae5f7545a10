#pragma once
// A short pause after an airborne finish before the run goes on.
#include "states/IState.h"

namespace Tarvix::Tech
{

class Player;

class PlayerWaitBeforeMove : public IState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    Player* m_Player = nullptr;
};

} // namespace Tarvix::Tech
