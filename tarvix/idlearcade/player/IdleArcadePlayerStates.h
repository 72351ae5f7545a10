#pragma once
// The idle-arcade player's two gaits. Each frame both move and turn the player by its movement
// handler; late in the frame each writes its smoothed speed to the animator's "Forward" and then
// moves that speed toward the handler's CurrentSpeed() by at most 5 a second (so the animator sees
// the previous frame's value). Entering the empty gait plays "Reset" and drops the speed to 0;
// entering the carrying gait plays "Carrying" and goes on from the speed the animator has (a gait
// of its own that restarted from its last value would make the stride jump when the first good
// is picked up).
#include "states/IState.h"

namespace Tarvix::Tech::IdleArcade
{

class IdleArcadePlayer;

class IdleArcadePlayerGait : public IState
{
public:
    static constexpr float FORWARD_SMOOTHING = 5.0f; // units of speed per second

    void OnUpdate() override;
    void OnLateUpdate() override;
    float CurrentForward() const { return m_CurrentForward; }

protected:
    IdleArcadePlayer* player = nullptr;
    float m_CurrentForward = 0.0f;
};

class IdleArcadePlayerMovingWithoutItems : public IdleArcadePlayerGait
{
public:
    void OnStateEnter() override;
};

class IdleArcadePlayerMovingWithItems : public IdleArcadePlayerGait
{
public:
    void OnStateEnter() override;
};

} // namespace Tarvix::Tech::IdleArcade
