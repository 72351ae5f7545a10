#pragma once
// Stands in a combat area that has just been activated, until every item of it is ready.
#include "states/IState.h"

#include "engine/core/Handle.h"

namespace Tarvix::Tech
{

class InteractionArea;
class Player;

class PlayerInZone : public IState
{
public:
    void OnStateEnter() override;
    void OnStateExit() override;

private:
    Player* m_Player = nullptr;
    engine::Weak<InteractionArea> m_Area;
    int m_ReadyToken = 0;
};

} // namespace Tarvix::Tech
