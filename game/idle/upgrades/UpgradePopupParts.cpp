/*
 * Lays out the shared pieces of the upgrade popups in plain x, y, width and height numbers.
 * BuildFrame sets up the shell, and the templates then fill it using the other helpers.
 */
#include "game/idle/upgrades/UpgradePopupParts.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game::UpgradePopupParts
{

ui::Placement At(float x, float y, float w, float h)
{
    return {{0.0f, 0.0f}, {x, y}, {w, h}, {0.0f, 0.0f}};
}

float SiblingCount(engine::SceneObject* parent)
{
    // A null parent counts as empty, so the first line lands at index 0.
    return parent ? static_cast<float>(parent->GetTransform().Children().size()) : 0.0f;
}

engine::Image* MakeIcon(engine::World& world, engine::SceneObject* parent, const ui::Placement& at,
                        float fontSize)
{
    engine::Image* icon = ui::MakePanel(world, parent, "Icon", at, ui::Colors::COIN);
    // Keeps the icon from taking the pointer, which matters where it lies on a button, as in the
    // tab buttons.
    icon->raycastTarget = false;
    ui::MakeLabel(world, &icon->GetSceneObject(), "IconLabel", "", At(0, 0, at.size.x, at.size.y), fontSize,
                  ui::Colors::BUTTON_TEXT);
    return icon;
}

Frame BuildFrame(engine::World& world, const FrameNames& names, const std::string& title, float height)
{
    Frame frame;
    // Sort order 3 keeps the popup just below the purchase word, whose canvas uses 4.
    engine::SceneObject* canvas = ui::MakeCanvas(world, names.canvas, 3);
    engine::Image* back =
        ui::MakePanel(world, canvas, names.popup, At(20, 150, 500, height), ui::Colors::PANEL);
    frame.popup = &back->GetSceneObject();
    ui::MakeLabel(world, frame.popup, names.title, title, At(0, 6, 500, 44), 34);
    frame.close = ui::MakeButton(world, frame.popup, names.close, "X", At(444, 8, 48, 48), ui::Colors::FAIL);
    return frame;
}

} // namespace game::UpgradePopupParts
