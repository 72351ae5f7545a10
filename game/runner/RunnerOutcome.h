#pragma once
// What becomes of the runner in a level: it sets off when the level starts (OnGameStart enables its
// controller), dies when a hazard hits it or it falls too far below the ground it last ran on, and
// wins at the finish. Either end is told once on the bus (OnPlayerDead, OnPlayerWon), stops the
// runner and every moving hazard, and keeps its cause for the fail screen.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>
#include <string>

namespace Tarvix::Tech
{
class RunnerPlayerController;
}

namespace game
{

class RunnerOutcome : public engine::Component
{
public:
    // The fail screen's line for a fall.
    static constexpr const char* FELL = "Fell into a gap";

    engine::Weak<Tarvix::Tech::RunnerPlayerController> m_Runner;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // The runner is knocked off the track; `cause` is the fail screen's line.
    void Die(const std::string& cause);
    void Win();

    bool IsOver() const { return m_Dead || m_Won; }
    bool IsDead() const { return m_Dead; }
    bool HasWon() const { return m_Won; }
    // What killed the runner, in a few words; empty while it lives.
    const std::string& DeathCause() const { return m_DeathCause; }

private:
    void OnGameStart(const std::any&);
    void Stop();

    bool m_Listening = false;
    bool m_Dead = false;
    bool m_Won = false;
    bool m_GroundSeen = false;
    float m_LastGroundHeight = 0.0f;
    std::string m_DeathCause;
};

} // namespace game
