#pragma once
// The stand-in level: after the start button, a coin target appears; every tap on it earns coins
// and moves it; enough taps before the timer runs out win the level, otherwise the player loses.
// The outcome goes out as OnPlayerWon / OnPlayerDead, exactly as a game mode's player raises it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>
#include <random>

namespace engine
{
class Button;
class Text;
} // namespace engine

namespace game
{

class TapChallenge : public engine::Component
{
public:
    enum class Phase
    {
        Waiting, // before the start button
        Running,
        Won,
        Lost,
    };

    int m_RequiredTaps = 3;
    float m_Seconds = 6.0f;
    float m_TargetSize = 150.0f;
    int m_CoinsPerTap = 1;
    unsigned m_Seed = 1;

    // Creates the level's own canvas with the target and its counters (hidden until the start).
    void BuildTarget();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Phase CurrentPhase() const { return m_Phase; }
    int Taps() const { return m_Taps; }
    int CoinsEarned() const { return m_CoinsEarned; }
    float TimeLeft() const { return m_TimeLeft; }
    engine::Button* Target() const { return m_Target.Get(); }

private:
    void OnGameStart(const std::any&);
    void OnTargetTapped();
    void MoveTarget();
    void Finish(bool won);
    void RefreshLabels();

    Phase m_Phase = Phase::Waiting;
    int m_Taps = 0;
    int m_CoinsEarned = 0;
    float m_TimeLeft = 0.0f;
    engine::Weak<engine::Button> m_Target;
    engine::Weak<engine::Text> m_TapsLabel;
    engine::Weak<engine::Text> m_TimeLabel;
    engine::Weak<engine::SceneObject> m_Hud;
    int m_ClickToken = 0;
    std::mt19937 m_Random;
};

} // namespace game
