#pragma once
// The scene-level manager that closes a level: its tap-to-start button raises OnGameStart, and
// the player's death or victory becomes the level outcome: reported to the current game
// controller, then the fail or success screen, with its jingle, after one second of real time.
// Every outcome event is reported once: two deaths in one level are two failed attempts.
#include "Modules/SDK-Module/IManager.h"
#include "Modules/UI-Module/UIButtonBinding.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>

namespace engine
{
class Button;
}

namespace Tarvix::Tech
{

class EventManager;
class UIManager;

class LevelManager : public engine::Component, public IManager
{
public:
    static constexpr float END_SCREEN_DELAY = 1.0f; // real seconds after the outcome

    // Run by the per-scene host before this component is enabled.
    void OnAwake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Bound to the tap-to-start button.
    void Btn_TapToStartClicked();

    // Editor-set: the tap-to-start button (optional; the handler can be bound elsewhere).
    engine::Weak<engine::Button> m_TapToStartButton;

private:
    void OnPlayerDead(const std::any& data);
    void OnPlayerWon(const std::any& data);
    void CompleteLevel(bool success);

    engine::Weak<UIManager> m_UIManager;
    engine::Weak<EventManager> m_EventManager;
    UIButtonBinding m_StartBinding;
};

} // namespace Tarvix::Tech
