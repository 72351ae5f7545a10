#pragma once
// Dashes along the drawn path at normal speed, cutting the enemies it touches. The dash stays in
// the fight: the path ends where it first leaves the combat area or the screen.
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

    // The dash of the current or last visit; inactive once it ended or was killed.
    const engine::Tween& MoveTween() const { return m_MoveTween; }

private:
    Player* m_Player = nullptr;
    engine::Tween m_MoveTween; // the dash
};

} // namespace Tarvix::Tech
