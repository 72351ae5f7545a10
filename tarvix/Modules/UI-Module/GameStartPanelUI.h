#pragma once
// The start panel: its start button switches the interface to the in-game screen. It raises no
// event itself; the level's tap-to-start handler does that (see LevelManager).
#include "Modules/UI-Module/IUIObject.h"
#include "Modules/UI-Module/UIButtonBinding.h"
#include "engine/core/Handle.h"

namespace engine
{
class Button;
}

namespace Tarvix::Tech
{

class UIManager;

class GameStartPanelUI : public IUIObject
{
public:
    ~GameStartPanelUI() override = default;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Bound to the start button.
    void HandleBtnClick();

    // Editor-set: the start button; unset, the first button on the panel or below it.
    engine::Weak<engine::Button> m_StartButton;

private:
    engine::Weak<UIManager> m_UIManager;
    UIButtonBinding m_StartBinding;
};

} // namespace Tarvix::Tech
