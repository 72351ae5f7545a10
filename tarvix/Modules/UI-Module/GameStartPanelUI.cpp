/*
 * Links a start button to the in-game screen. Awake finds the UI manager and the button, and
 * OnEnable and OnDisable bind and unbind the click, so the binding lasts only while the panel is
 * enabled.
 */
#include "Modules/UI-Module/GameStartPanelUI.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace Tarvix::Tech
{

void GameStartPanelUI::Awake()
{
    m_UIManager = engine::WeakOf(TarvixSDK::Instance()->GetManager<UIManager>());
    // A button set in the editor wins; the search runs only for an empty handle.
    if (!m_StartButton)
        m_StartButton = engine::WeakOf(GetSceneObject().GetComponentInChildren<engine::Button>(true));
}

void GameStartPanelUI::OnEnable()
{
    m_StartBinding.Bind(m_StartButton.Get(), [this] { HandleBtnClick(); });
}

void GameStartPanelUI::OnDisable()
{
    m_StartBinding.Unbind();
}

void GameStartPanelUI::HandleBtnClick()
{
    UIManager* manager = m_UIManager.Get();
    // Without a manager the tap is logged and the screen stays as it is.
    if (!manager)
    {
        engine::Log::Error("GameStartPanelUI",
                           "the start button was tapped but the host has no UIManager; add "
                           "one to the persistent host");
        return;
    }
    manager->ShowCanvasScreen(Bindings::GameCanvasScreenTypes::GameScreen);
}

} // namespace Tarvix::Tech
