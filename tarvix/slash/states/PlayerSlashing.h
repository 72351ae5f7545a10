#pragma once
// Dashes along the drawn path at normal speed, cutting the enemies it touches.
#include "states/IState.h"

#include "engine/tween/Tween.h"

namespace Tarvix::Tech
{

class Player;

class PlayerSlashing : public IState
{
public:
    void OnStateEnter() override;
    void OnStateExit() override;

private:
    Player* m_Player = nullptr;
    engine::Tween m_MoveTween; // the dash
};

} // namespace Tarvix::Tech
