/*
 * Builds the tabbed upgrade popup in two stages. The frame is made once, hidden, with one empty
 * row for tab buttons and one empty area for tab panels. The three templates are functions called
 * later, each building a new object under the given parent and attaching the UI component that
 * drives it. Texts start blank and bars start empty; the components get weak handles to them, so
 * whoever fills the popup works through those components and not by object name.
 */
#include "game/idle/upgrades/UpgradePopupTemplates.h"

#include "Modules/UI-Module/TarvixProgressBar.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/idle/upgrades/UpgradePopupParts.h"
#include "game/ui/UIBuilder.h"
#include "upgrades/idlearcade/TabButtonUI.h"
#include "upgrades/idlearcade/TabPanelItemUI.h"
#include "upgrades/idlearcade/TabPanelUI.h"

namespace game
{
namespace
{
using namespace Tarvix::Tech;
using namespace Tarvix::Tech::IdleArcade;
constexpr glm::vec4 BAR_BACK{0.06f, 0.07f, 0.12f, 1.0f};
constexpr glm::vec4 BAR_FILL{0.30f, 0.85f, 0.45f, 1.0f};
constexpr glm::vec4 AD_BUTTON{0.35f, 0.60f, 1.0f, 1.0f};
constexpr glm::vec4 DONE_BUTTON{0.45f, 0.48f, 0.55f, 1.0f};
constexpr glm::vec4 TAB_BUTTON{0.30f, 0.34f, 0.50f, 1.0f};

// The fill is a child exactly as large as the back, so its fill amount alone sets how much of the
// bar looks full. Neither image takes the pointer.
TarvixProgressBar* MakeBar(engine::World& world, engine::SceneObject* parent, const ui::Placement& at)
{
    using namespace UpgradePopupParts;
    engine::Image* back = ui::MakePanel(world, parent, "Bar", at, BAR_BACK);
    back->raycastTarget = false;
    engine::Image* fill =
        ui::MakePanel(world, &back->GetSceneObject(), "Fill", At(0, 0, at.size.x, at.size.y), BAR_FILL);
    fill->raycastTarget = false;
    // Starts empty, so a bar that has not been given a value yet does not look complete.
    fill->SetFillAmount(0.0f);
    auto* bar = back->GetSceneObject().AddComponent<TarvixProgressBar>();
    bar->m_FillImage = engine::WeakOf(fill);
    return bar;
}
} // namespace

UpgradePopupFrame BuildUpgradePopupFrame(engine::World& world)
{
    using namespace UpgradePopupParts;
    UpgradePopupFrame frame;
    // Ends above the joystick's resting place, so the player can walk off the desk with the popup open.
    const Frame shell =
        BuildFrame(world, {"IdleUpgradeCanvas", UPGRADE_POPUP_NAME, "UpgradeTitle", UPGRADE_CLOSE_BUTTON},
                   "UPGRADES", 460);
    frame.popup = shell.popup;
    frame.close = shell.close;
    frame.tabButtons = &ui::MakePanel(world, frame.popup, "UpgradeTabs", At(20, 54, 460, 52), glm::vec4(0.0f))
                            ->GetSceneObject();
    // Starts at y 112, below the tab row that ends at 106, and ends at 452, inside the 460 tall
    // shell.
    frame.tabPanels =
        &ui::MakePanel(world, frame.popup, "UpgradeTabPanels", At(0, 112, 500, 340), glm::vec4(0.0f))
             ->GetSceneObject();
    // Hidden last, because BuildFrame hands the popup over active.
    frame.popup->SetActive(false);
    return frame;
}

ObjectTemplate UpgradeTabButtonTemplate(engine::World& world)
{
    using namespace UpgradePopupParts;
    // Holds the world by reference, as the other two templates do, so none of them may be called
    // after the world is destroyed.
    return [&world](engine::SceneObject* parent)
    {
        const float index = SiblingCount(parent);
        // Tabs are 140 wide and start 180 apart: the first at x 8, the second at 188.
        engine::Button* button =
            ui::MakeButton(world, parent, "UpgradeTab", "", At(8 + index * 180, 2, 140, 48), TAB_BUTTON);
        engine::SceneObject* object = &button->GetSceneObject();
        auto* tab = object->AddComponent<TabButtonUI>();
        tab->m_Button = engine::WeakOf(button);
        // The icon ends at x 42, where the title begins, so changing the size of one means moving
        // the other.
        tab->TabIconImage = engine::WeakOf(MakeIcon(world, object, At(6, 6, 36, 36), 16));
        tab->TabTitle = engine::WeakOf(ui::MakeLabel(world, object, "TabTitle", "", At(42, 0, 96, 48), 24));
        return object;
    };
}

ObjectTemplate UpgradeTabPanelTemplate(engine::World& world)
{
    using namespace UpgradePopupParts;
    return [&world](engine::SceneObject* parent)
    {
        // No sibling count here: each panel covers the same area from the corner, so panels
        // overlap and just one should be active at a time.
        engine::SceneObject* object =
            &ui::MakePanel(world, parent, "UpgradeTabPanel", At(0, 0, 500, 340), glm::vec4(0.0f))
                 ->GetSceneObject();
        auto* panel = object->AddComponent<TabPanelUI>();
        panel->m_MinLevelTM =
            engine::WeakOf(ui::MakeLabel(world, object, "TabMinLevel", "", At(16, 0, 80, 30), 22));
        panel->m_ProgressBar = engine::WeakOf(MakeBar(world, object, At(100, 7, 300, 18)));
        panel->m_MaxLevelTM =
            engine::WeakOf(ui::MakeLabel(world, object, "TabMaxLevel", "", At(404, 0, 80, 30), 22));
        // The items go under this child and not under the panel itself, whose level labels and bar
        // would otherwise be counted as siblings and push the first item down.
        panel->m_ItemContentParent =
            ui::MakePanel(world, object, "UpgradeItems", At(0, 40, 500, 300), glm::vec4(0.0f))
                ->GetSceneObject()
                .Handle();
        return object;
    };
}

ObjectTemplate UpgradeTabItemTemplate(engine::World& world)
{
    using namespace UpgradePopupParts;
    return [&world](engine::SceneObject* parent)
    {
        const float index = SiblingCount(parent);
        // Items are 116 tall and start 124 apart, which leaves a gap of 8: the second one runs
        // from y 124 to 240.
        engine::SceneObject* object =
            &ui::MakePanel(world, parent, "UpgradeItem", At(10, index * 124, 480, 116), ITEM_BACK)
                 ->GetSceneObject();
        auto* item = object->AddComponent<TabPanelItemUI>();
        item->IconImage = engine::WeakOf(MakeIcon(world, object, At(10, 18, 80, 80), 20));
        item->TitleTM =
            engine::WeakOf(ui::MakeLabel(world, object, "ItemTitle", "", At(100, 6, 236, 34), 26));
        item->SubTitleTM = engine::WeakOf(ui::MakeLabel(
            world, object, "ItemSubTitle", "", At(100, 40, 236, 26), 18, glm::vec4(0.8f, 0.85f, 1.0f, 1.0f)));
        // The two level labels and the bar share this transparent holder, so they can be shown or
        // hidden through one handle. Positions inside it are relative to the holder: label 0 to
        // 60, bar 62 to 178, label 180 to 240.
        engine::SceneObject* levels =
            &ui::MakePanel(world, object, "ItemLevels", At(100, 72, 240, 30), glm::vec4(0.0f))
                 ->GetSceneObject();
        item->m_ProgressBarHolder = levels->Handle();
        item->MinLevelTM =
            engine::WeakOf(ui::MakeLabel(world, levels, "ItemMinLevel", "", At(0, 0, 60, 30), 16));
        item->m_ProgressBar = engine::WeakOf(MakeBar(world, levels, At(62, 10, 116, 12)));
        item->MaxLevelTM =
            engine::WeakOf(ui::MakeLabel(world, levels, "ItemMaxLevel", "", At(180, 0, 60, 30), 16));
        item->CostTM = engine::WeakOf(
            ui::MakeLabel(world, object, "ItemCost", "", At(344, 4, 126, 30), 26, ui::Colors::COIN));
        // The buy, ad and max buttons share one rectangle, so only one of them should be active at
        // a time. All three are created active here; choosing between them is left to the item's
        // component.
        item->CoinButton =
            engine::WeakOf(ui::MakeButton(world, object, "UpgradeBuy", "BUY", At(344, 38, 126, 66)));
        item->RVButton = engine::WeakOf(
            ui::MakeButton(world, object, "UpgradeAd", "AD: FREE", At(344, 38, 126, 66), AD_BUTTON));
        item->AvailableButton = engine::WeakOf(
            ui::MakeButton(world, object, "UpgradeMax", "MAX", At(344, 38, 126, 66), DONE_BUTTON));
        return object;
    };
}

} // namespace game
