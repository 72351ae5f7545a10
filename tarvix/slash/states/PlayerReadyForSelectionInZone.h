#pragma once
// Slow motion while the player may touch the character to draw a path. An area that is clear
// already (its enemies were cut down before it woke) leaves nothing to draw for: the character
// goes on.
#include "states/IState.h"

namespace Tarvix::Tech
{

class Player;

class PlayerReadyForSelectionInZone : public IState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    Player* m_Player = nullptr;
};

} // namespace Tarvix::Tech
