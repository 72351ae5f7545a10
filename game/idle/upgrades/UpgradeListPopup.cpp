#include "game/idle/upgrades/UpgradeListPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/UIBuilder.h"
#include "upgrades/idlearcade/UpgradeItemUI.h"

namespace game
{
namespace
{
constexpr glm::vec4 LIST_ITEM_BACK{0.18f, 0.21f, 0.32f, 1.0f};
constexpr float LIST_ITEM_HEIGHT = 110.0f;
constexpr float LIST_ITEM_GAP = 8.0f;

// A rectangle from the parent's top-left corner.
ui::Placement ListAt(float x, float y, float w, float h)
{
    return {{0.0f, 0.0f}, {x, y}, {w, h}, {0.0f, 0.0f}};
}
} // namespace

UpgradeListFrame BuildUpgradeListFrame(engine::World& world, const std::string& name,
                                       const std::string& title, const std::string& closeName)
{
    UpgradeListFrame frame;
    engine::SceneObject* canvas = ui::MakeCanvas(world, name + "Canvas", 3);
    // High on the screen, as the tabbed popup: what the station looks at stays in sight below it, and
    // the thumb keeps the lower screen for the joystick.
    engine::Image* back = ui::MakePanel(world, canvas, name, ListAt(20, 150, 500, 200), ui::Colors::PANEL);
    frame.popup = &back->GetSceneObject();
    ui::MakeLabel(world, frame.popup, name + "Title", title, ListAt(0, 6, 500, 44), 34);
    frame.close =
        ui::MakeButton(world, frame.popup, closeName, "X", ListAt(444, 8, 48, 48), ui::Colors::FAIL);
    frame.items =
        &ui::MakePanel(world, frame.popup, name + "Items", ListAt(10, 66, 480, 124), glm::vec4(0.0f))
             ->GetSceneObject();
    frame.popup->SetActive(false);
    return frame;
}

Tarvix::Tech::ObjectTemplate UpgradeListItemTemplate(engine::World& world)
{
    return [&world](engine::SceneObject* parent)
    {
        const float index = parent ? static_cast<float>(parent->GetTransform().Children().size()) : 0.0f;
        engine::SceneObject* object =
            &ui::MakePanel(world, parent, "UpgradeListItem",
                           ListAt(0, index * (LIST_ITEM_HEIGHT + LIST_ITEM_GAP), 480, LIST_ITEM_HEIGHT),
                           LIST_ITEM_BACK)
                 ->GetSceneObject();
        auto* item = object->AddComponent<Tarvix::Tech::IdleArcade::UpgradeItemUI>();
        engine::Image* icon = ui::MakePanel(world, object, "Icon", ListAt(10, 15, 80, 80), ui::Colors::COIN);
        icon->raycastTarget = false;
        ui::MakeLabel(world, &icon->GetSceneObject(), "IconLabel", "", ListAt(0, 0, 80, 80), 20,
                      ui::Colors::BUTTON_TEXT);
        item->IconPlaceholder = engine::WeakOf(icon);
        item->ItemTitle =
            engine::WeakOf(ui::MakeLabel(world, object, "ItemTitle", "", ListAt(100, 12, 236, 40), 28));
        item->ItemLevelPlaceholder =
            engine::WeakOf(ui::MakeLabel(world, object, "ItemLevel", "", ListAt(100, 58, 236, 34), 22,
                                         glm::vec4(0.8f, 0.85f, 1.0f, 1.0f)));
        item->CoinTextPlaceholder = engine::WeakOf(
            ui::MakeLabel(world, object, "ItemCost", "", ListAt(344, 4, 126, 30), 26, ui::Colors::COIN));
        item->CoinButton =
            engine::WeakOf(ui::MakeButton(world, object, "UpgradeListBuy", "BUY", ListAt(344, 38, 126, 62)));
        return object;
    };
}

} // namespace game
