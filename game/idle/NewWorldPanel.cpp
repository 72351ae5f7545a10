/*
 * Builds the new-world greeting as a canvas with a hidden popup beneath it, and returns the
 * component that runs it. NewWorldPopup sits on the canvas while the texts and the button sit
 * inside the popup, so hiding the popup leaves the component's own object active.
 */
#include "game/idle/NewWorldPanel.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UIBuilder.h"
#include "idlearcade/world/CurrentWorldNumber.h"
#include "idlearcade/world/NewWorldPopup.h"

namespace game
{

Tarvix::Tech::IdleArcade::NewWorldPopup* BuildNewWorldPanel(engine::SceneObject& parent)
{
    using namespace Tarvix::Tech::IdleArcade;
    engine::World& world = parent.GetWorld();
    // Above the start screen: the greeting is read, and closed, before TAP TO START.
    engine::SceneObject* canvas = ui::MakeCanvas(world, "NewWorldCanvas", 8, &parent);
    engine::SceneObject* popup = world.CreateObject("NewWorldPopup", canvas);
    ui::MakePanel(world, popup, "Dim", {{0.5f, 0.5f}, {0, 0}, {540, 960}}, {0.0f, 0.0f, 0.0f, 0.55f});
    ui::MakePanel(world, popup, "Backdrop", {{0.5f, 0.45f}, {0, 0}, {460, 400}}, ui::Colors::PANEL);
    ui::MakeLabel(world, popup, "Headline", "NEW WORLD!", {{0.5f, 0.33f}, {0, 0}, {420, 60}}, 44,
                  ui::Colors::COIN);
    engine::Text* number =
        ui::MakeLabel(world, popup, "WorldNumber", "WORLD #", {{0.5f, 0.40f}, {0, 0}, {420, 70}}, 56);
    popup->AddComponent<CurrentWorldNumber>()->m_TextPlaceholder = engine::WeakOf(number);
    ui::MakeLabel(world, popup, "Detail", "A bigger floor: open it tile by tile.",
                  {{0.5f, 0.47f}, {0, 0}, {420, 40}}, 24);
    engine::Button* go =
        ui::MakeButton(world, popup, IDLE_NEW_WORLD_BUTTON, "LET'S GO", {{0.5f, 0.56f}, {0, 0}, {300, 90}});
    auto* greeting = canvas->AddComponent<NewWorldPopup>();
    greeting->m_Popup = popup->Handle();
    // The listener holds a plain pointer to the greeting; the button is built under the greeting's
    // own canvas, so the two belong to one hierarchy.
    go->OnClick.Add([greeting] { greeting->HidePopup(); });
    // Hidden only after its children are in place; m_Popup is the handle by which the greeting
    // reaches it.
    popup->SetActive(false);
    return greeting;
}

} // namespace game
