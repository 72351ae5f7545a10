/*
 * Builds the UI objects for a popup that holds a single column of upgrade lines. The frame builder
 * makes the empty shell once and returns pointers to its popup, its close button and the panel the
 * lines go under. The template is a function that builds one fresh line per call under the parent
 * it is given, with blank labels that the line's UpgradeItemUI reaches through weak handles.
 */
#include "game/idle/upgrades/UpgradeListPopup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/idle/upgrades/UpgradePopupParts.h"
#include "game/ui/UIBuilder.h"
#include "upgrades/idlearcade/UpgradeItemUI.h"

namespace game
{
namespace
{
// With the gap a line takes 118 units, so the first sits at y 0 and the second at y 118.
constexpr float LIST_ITEM_HEIGHT = 110.0f;
constexpr float LIST_ITEM_GAP = 8.0f;
} // namespace

UpgradeListFrame BuildUpgradeListFrame(engine::World& world, const std::string& name,
                                       const std::string& title, const std::string& closeName)
{
    using namespace UpgradePopupParts;
    UpgradeListFrame frame;
    // High on the screen, as the tabbed popup: what the station looks at stays in sight below it, and
    // the thumb keeps the lower screen for the joystick.
    const Frame shell = BuildFrame(world, {name + "Canvas", name, name + "Title", closeName}, title, 200);
    frame.popup = shell.popup;
    frame.close = shell.close;
    frame.items = &ui::MakePanel(world, frame.popup, name + "Items", At(10, 66, 480, 124), glm::vec4(0.0f))
                       ->GetSceneObject();
    frame.popup->SetActive(false);
    return frame;
}

Tarvix::Tech::ObjectTemplate UpgradeListItemTemplate(engine::World& world)
{
    using namespace UpgradePopupParts;
    // The lambda keeps only a reference to the world, so it must not be called once that world is
    // gone.
    return [&world](engine::SceneObject* parent)
    {
        // Counted before the new panel joins the parent; otherwise the line would count itself and
        // start one row too low.
        const float index = SiblingCount(parent);
        engine::SceneObject* object =
            &ui::MakePanel(world, parent, "UpgradeListItem",
                           At(0, index * (LIST_ITEM_HEIGHT + LIST_ITEM_GAP), 480, LIST_ITEM_HEIGHT),
                           ITEM_BACK)
                 ->GetSceneObject();
        auto* item = object->AddComponent<Tarvix::Tech::IdleArcade::UpgradeItemUI>();
        item->IconPlaceholder = engine::WeakOf(MakeIcon(world, object, At(10, 15, 80, 80), 20));
        item->ItemTitle =
            engine::WeakOf(ui::MakeLabel(world, object, "ItemTitle", "", At(100, 12, 236, 40), 28));
        item->ItemLevelPlaceholder = engine::WeakOf(ui::MakeLabel(
            world, object, "ItemLevel", "", At(100, 58, 236, 34), 22, glm::vec4(0.8f, 0.85f, 1.0f, 1.0f)));
        item->CoinTextPlaceholder = engine::WeakOf(
            ui::MakeLabel(world, object, "ItemCost", "", At(344, 4, 126, 30), 26, ui::Colors::COIN));
        item->CoinButton =
            engine::WeakOf(ui::MakeButton(world, object, "UpgradeListBuy", "BUY", At(344, 38, 126, 62)));
        return object;
    };
}

} // namespace game
