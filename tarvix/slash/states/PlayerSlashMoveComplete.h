#pragma once
// The dash ended: tells the area, then leaves for the tracer, another selection or the air.
#include "states/IState.h"

namespace Tarvix::Tech
{

class Player;

class PlayerSlashMoveComplete : public IState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    Player* m_Player = nullptr;
};

} // namespace Tarvix::Tech
