#pragma once
// Slow motion while the player may touch the character to draw a path.
#include "states/IState.h"

namespace Tarvix::Tech
{

class Player;

class PlayerReadyForSelectionInZone : public IState
{
public:
    void OnStateEnter() override;

private:
    Player* m_Player = nullptr;
};

} // namespace Tarvix::Tech
