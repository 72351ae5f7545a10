/*
 * Adds the start screen's upgrade row to the persistent host, provided the upgrade catalogue loads
 * without a problem. AddUpgradeSystem creates the manager and its canvas, then hands the manager a
 * template callback that makes one button for a given index. The same canvas carries a shop
 * button, which puts the row and the start screen away before switching scene. A scene-loaded
 * listener turns the manager on or off by game mode. The stored callbacks hold the manager weakly
 * but capture the world by reference, so the world has to outlive them.
 */
#include "game/scenes/UpgradeRow.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "flow/ScreenManager.h"
#include "game/modes/GameModes.h"
#include "game/scenes/ShopScene.h"
#include "game/ui/NoMoreCurrencyLabel.h"
#include "game/ui/UIBuilder.h"
#include "game/upgrades/SlashUpgrades.h"
#include "game/validate/Validate.h"
#include "upgrades/UpgradeAsset.h"
#include "upgrades/UpgradeButton.h"
#include "upgrades/UpgradeSystemManager.h"

#include <string>

namespace game
{
namespace
{
using namespace Tarvix::Tech;

// The name and level labels are sized from this width less 8, so they follow a change here; the
// cost label and the coin have fixed sizes and offsets and do not.
constexpr float BUTTON_WIDTH = 160.0f;
constexpr float BUTTON_GAP = 12.0f;
// Under the title, above where the waiting hero stands.
constexpr float ROW_Y = 0.47f;

engine::SceneObject* MakeUpgradeButton(engine::World& world, engine::Transform& parent, int index, int count)
{
    // Centres the whole row on the anchor. Three buttons span 3 * 160 + 2 * 12 = 504, so their x
    // offsets are -172, 0 and 172; a single button lands on 0.
    const float span = count * BUTTON_WIDTH + (count - 1) * BUTTON_GAP;
    const float x = -span / 2 + BUTTON_WIDTH / 2 + index * (BUTTON_WIDTH + BUTTON_GAP);
    engine::Button* button =
        ui::MakeButton(world, &parent.Owner(), UPGRADE_BUTTON_PREFIX + std::to_string(index), "UPGRADE",
                       {{0.5f, ROW_Y}, {x, 0}, {BUTTON_WIDTH, 112}});
    engine::SceneObject& object = button->GetSceneObject();
    // The face keeps weak references to the three labels made below; "LV 0" and "0" are only their
    // starting texts.
    auto* face = object.AddComponent<UpgradeButton>();
    // The builder's own label becomes the name, high on the button.
    engine::Text* name = object.GetTransform().GetChild(0)->Owner().GetComponent<engine::Text>();
    name->fontSize = 24;
    name->GetSceneObject().GetComponent<engine::UIRect>()->Place({0.5f, 0.0f}, {0, 8}, {BUTTON_WIDTH - 8, 30},
                                                                 {0.5f, 0.0f});
    face->m_btnName = engine::WeakOf(name);
    face->m_level = engine::WeakOf(ui::MakeLabel(world, &object, "UpgradeLevel", "LV 0",
                                                 {{0.5f, 0.5f}, {0, 0}, {BUTTON_WIDTH - 8, 28}}, 22,
                                                 ui::Colors::BUTTON_TEXT));
    engine::Image* coin = ui::MakePanel(world, &object, "CoinIcon", {{0.5f, 1.0f}, {-44, -22}, {22, 22}},
                                        ui::Colors::COIN * glm::vec4(0.8f, 0.7f, 0.2f, 1.0f));
    // The icon lies on top of the button, so it must not take the pointer hits meant for the
    // button.
    coin->raycastTarget = false;
    face->m_cost = engine::WeakOf(ui::MakeLabel(
        world, &object, "Cost", "0", {{0.5f, 1.0f}, {10, -22}, {100, 32}}, 28, ui::Colors::BUTTON_TEXT));
    return &object;
}
// The start screen's way to the shop: the row and the start panel make room, the store commits.
void AddShopButton(engine::World& world, engine::SceneObject& canvas, UpgradeSystemManager& row)
{
    engine::Button* shop = ui::MakeButton(world, &canvas, ShopButtons::OPEN_SHOP, "SHOP",
                                          {{1.0f, 0.0f}, {-20, 20}, {180, 64}, {1.0f, 0.0f}});
    shop->OnClick.Add(
        [&world, r = engine::WeakOf(&row)]
        {
            // Both lookups happen at the click and before anything is hidden: with no screen
            // manager, or no shop scene in the build list, the start screen stays as it was.
            ScreenManager* screens = TarvixSDK::FindManager<ScreenManager>();
            const int index = world.BuildIndexOf(SHOP_SCENE);
            if (!screens || index < 0)
                return;
            if (r)
                r->Hide();
            // The UI manager is optional here: without it the start screen is not hidden, but the
            // scene still switches.
            if (UIManager* ui = TarvixSDK::FindManager<UIManager>())
                ui->HideCanvasScreen(Bindings::GameCanvasScreenTypes::StartScreen);
            screens->SwitchScene(index);
        });
}

// The row and the shop are the slash mode's: another mode's scene neither shows nor wakes them.
void KeepToSlashScenes(engine::World& world, UpgradeSystemManager& row)
{
    // The listener may outlive the row, so it holds the manager weakly and does nothing once that
    // is gone.
    world.AddSceneLoadedListener(
        [r = engine::WeakOf(&row)](engine::Scene& scene)
        {
            UpgradeSystemManager* manager = r.Get();
            if (!manager)
                return;
            const GameMode* mode = GameModeOfScene(scene.Name());
            // A scene that belongs to no mode counts as slash. The mode is compared by address
            // with the first entry of GameModes(), so the slash mode has to stay first in that
            // list.
            const bool slash = !mode || mode == &GameModes().front();
            manager->SetEnabled(slash);
            // Disabling comes with an explicit hide. The way back only enables the manager; this
            // listener does not show the row again.
            if (!slash)
                manager->Hide();
        });
}
} // namespace

void AddUpgradeSystem(engine::World& world, TarvixSDK& host)
{
    const UpgradeCatalogueLoad load =
        LoadUpgradeCatalogue(ShippedAssetDir() / UPGRADES_FOLDER / UPGRADES_FILE);
    for (const std::string& p : load.errors)
        engine::Log::Error("Upgrades", p);
    // Leaves before any object is created, so a refused catalogue leaves no empty canvas and no
    // shop button behind.
    if (!load.Ok())
        return;
    engine::SceneObject* node = world.CreateObject("UpgradeSystemManager", &host.GetSceneObject());
    engine::SceneObject* canvas = ui::MakeCanvas(world, "UpgradeCanvas", 5, node);
    auto* manager = node->AddComponent<UpgradeSystemManager>();
    manager->upgradesReference = load.upgrades;
    // The button count, the catalogue and the count used for centring come from the same vector,
    // so they have to change together.
    manager->m_noOfButtons = static_cast<UpgradeSystemManager::NoOfButtons>(load.upgrades.size());
    manager->m_ContentParent = canvas->Handle();
    const int count = static_cast<int>(load.upgrades.size());
    // The count is captured by value because the manager keeps this callback after the function
    // has returned.
    manager->m_buttonTemplate = [&world, count](engine::Transform& parent, int index)
    { return MakeUpgradeButton(world, parent, index, count); };
    host.m_ManagerTransforms.push_back(node->Handle());
    AddShopButton(world, *canvas, *manager);
    KeepToSlashScenes(world, *manager);
    // Anchored at ROW_Y like the buttons, so it moves with the row; the offset of 178 keeps it
    // apart from the 112 high buttons.
    manager->m_NoMoreCurrency =
        engine::WeakOf(MakeNoMoreCurrency(world, *canvas, {{0.5f, ROW_Y}, {0, 178}, {400, 44}}));
}

} // namespace game
