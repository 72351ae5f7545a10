/*
 * Puts a MENU button on a canvas of its own, with a component on that canvas that handles the
 * click and the button's visibility. A click asks the UI manager for the start screen, and the
 * per-frame update hides the button while that screen is the current one.
 */
#include "game/idle/IdleMenuButton.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/ui/UIBuilder.h"

namespace game
{

void IdleMenuButton::OnEnable()
{
    if (engine::Button* button = m_Button.Get())
        m_Token = button->OnClick.Add(
            []
            {
                // The manager is looked up at click time, so the listener captures nothing, and a
                // click without a host or UI manager does nothing.
                Tarvix::Tech::UIManager* ui = nullptr;
                if (auto* host = Tarvix::Tech::TarvixSDK::Instance(); host && host->TryGetManager(ui) && ui)
                    ui->ShowCanvasScreen(Tarvix::Tech::Bindings::GameCanvasScreenTypes::StartScreen);
            });
}

void IdleMenuButton::OnDisable()
{
    if (engine::Button* button = m_Button.Get())
        button->OnClick.Remove(m_Token);
    m_Token = 0;
}

void IdleMenuButton::Update()
{
    engine::Button* button = m_Button.Get();
    Tarvix::Tech::UIManager* ui = nullptr;
    auto* host = Tarvix::Tech::TarvixSDK::HasInstance() ? Tarvix::Tech::TarvixSDK::Instance() : nullptr;
    if (!button || !host || !host->TryGetManager(ui) || !ui)
        return;
    const bool overShop =
        ui->CurrentScreenType() != Tarvix::Tech::Bindings::GameCanvasScreenTypes::StartScreen;
    // The component sits on the canvas, not on the button, so hiding the button does not stop the
    // update that brings it back. SetActive is called just when the state differs.
    if (button->GetSceneObject().ActiveSelf() != overShop)
        button->GetSceneObject().SetActive(overShop);
}

void BuildIdleMenuButton(engine::World& world)
{
    engine::SceneObject* canvas = ui::MakeCanvas(world, "IdleMenuCanvas", 2);
    engine::Button* button = ui::MakeButton(world, canvas, IDLE_MENU_BUTTON, "MENU",
                                            {{0.0f, 0.0f}, {20.0f, 96.0f}, {130.0f, 52.0f}, {0.0f, 0.0f}});
    canvas->AddComponent<IdleMenuButton>()->m_Button = engine::WeakOf(button);
}

} // namespace game
