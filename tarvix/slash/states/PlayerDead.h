#pragma once
// Ragdoll, a short slow motion and the level's death notice.
#include "states/IState.h"

namespace Tarvix::Tech
{

class Player;

class PlayerDead : public IState
{
public:
    void OnStateEnter() override;

private:
    Player* m_Player = nullptr;
};

} // namespace Tarvix::Tech
