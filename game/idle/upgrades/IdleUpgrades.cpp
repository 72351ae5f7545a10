/*
 * Puts together the shop floor's upgrades: the tabbed popup, the manager behind it and the
 * component that starts the manager. BuildIdleUpgrades makes the popup frame first, since the
 * brain and the panel are added to it, and then the manager, which is given the price data and the
 * panel. The starting component is added last, after the door popup has been built against the
 * same manager. Afterwards the manager is the way in: showing and hiding go through it by panel
 * type.
 */
#include "game/idle/upgrades/IdleUpgrades.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "game/idle/upgrades/UpgradeEffects.h"
#include "game/idle/upgrades/UpgradePopupTemplates.h"
#include "game/idle/upgrades/UpgradeStations.h"
#include "game/validate/Validate.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/idlearcade/MultiTabUpgradePanel.h"
#include "upgrades/idlearcade/UpgradeMultiTabBrain.h"

#include <memory>

namespace game
{
namespace
{
using namespace Tarvix::Tech;
using namespace Tarvix::Tech::IdleArcade;

constexpr glm::vec4 WARM{1.0f, 0.70f, 0.30f, 1.0f};
constexpr glm::vec4 FRESH{0.45f, 0.90f, 0.55f, 1.0f};
constexpr glm::vec4 COOL{0.50f, 0.75f, 1.0f, 1.0f};

// Fills the fields that all items have in common. icons holds one entry per level in order and may
// be empty; such items get a single ItemIcon from the caller.
MultiTabUpgradePanel::ItemConfig Item(Upgradable line, const char* title, const char* subTitle,
                                      std::vector<IconSprite> icons)
{
    MultiTabUpgradePanel::ItemConfig item;
    item.Upgradable = line;
    item.ItemTitle = title;
    item.SubTitle = subTitle;
    item.IconsForLevel.Sprites = std::move(icons);
    return item;
}

std::vector<MultiTabUpgradePanel::TabConfig> ShopFloorTabs()
{
    MultiTabUpgradePanel::TabConfig you;
    you.Title = "YOU";
    you.TabIcon = {"ME", FRESH};
    you.ShouldSupportLevels = true;
    you.PanelConfig.ItemConfigs = {
        Item(Upgradable::STACK_SIZE, "BIG ARMS", "carry one more",
             {{"BOX", WARM}, {"BOX2", WARM}, {"BOX3", WARM}}),
        Item(Upgradable::PLAYER, "QUICK FEET", "walk faster", {{"SHOE", FRESH}, {"SHOE+", FRESH}}),
    };
    // Unlike YOU, this tab doesn't ask for levels, so its items take the single icon route below.
    MultiTabUpgradePanel::TabConfig staff;
    staff.Title = "STAFF";
    staff.TabIcon = {"$", COOL};
    // Without levels an item is painted without its per-level icons: it keeps one.
    MultiTabUpgradePanel::ItemConfig till = Item(Upgradable::CASHIER, "FAST TILL", "serves for you", {});
    till.HasMultipleSprites = false;
    till.ItemIcon = {"TILL", COOL};
    // UpgradeEffects uses the same GREETER_LINE to shorten the customers' check interval. The two
    // must agree, or a purchase would change nothing.
    MultiTabUpgradePanel::ItemConfig greeter = Item(GREETER_LINE, "GREETER", "more customers", {});
    greeter.HasMultipleSprites = false;
    greeter.ItemIcon = {"HI!", FRESH};
    staff.PanelConfig.ItemConfigs = {till, greeter};
    return {you, staff};
}

// The upgrade manager serves the session's host elsewhere; here it lives and dies with the shop
// floor's scene and its popup, so the scene starts it, before anything on the floor asks for levels.
class IdleUpgradesStart : public engine::Component
{
public:
    // Has to be set before Awake runs, which skips Init when the handle is empty.
    engine::Weak<UpgradeManager> m_Upgrades;
    void Awake() override
    {
        if (UpgradeManager* upgrades = m_Upgrades.Get())
            upgrades->Init();
    }
};

std::shared_ptr<const UpgradeData> ShippedUpgradeData()
{
    const UpgradeDataLoad load = LoadUpgradeData(ShippedAssetDir() / "upgradedata" / "IdleUpgrades.json");
    // A failed load is logged, not fatal: whatever load.data holds is still passed on, and the
    // pointer returned is never null.
    for (const std::string& error : load.errors)
        engine::Log::Error("IdleUpgrades", error);
    return std::make_shared<const UpgradeData>(load.data);
}
} // namespace

void BuildIdleUpgrades(engine::World& world, engine::SceneObject& hostObject)
{
    const UpgradePopupFrame frame = BuildUpgradePopupFrame(world);
    auto* brain = frame.popup->AddComponent<UpgradeMultiTabBrain>();
    brain->m_TabButtonUITemplate = UpgradeTabButtonTemplate(world);
    brain->m_TabPanelUITemplate = UpgradeTabPanelTemplate(world);
    brain->m_TabPanelItemUITemplate = UpgradeTabItemTemplate(world);
    brain->m_TabButtonParent = frame.tabButtons->Handle();
    brain->m_TabPanelParent = frame.tabPanels->Handle();
    brain->m_NumberOfLevelsForEachItem = IDLE_UPGRADE_LEVELS_PER_ITEM;
    auto* panel = frame.popup->AddComponent<MultiTabUpgradePanel>();
    panel->m_PopupParent = frame.popup->Handle();
    // The panel reaches its brain through this handle, so the brain is made first.
    panel->m_UpgradeMultiTabBrain = engine::WeakOf(brain);
    panel->m_TabConfig = ShopFloorTabs();

    engine::SceneObject* node = world.CreateObject("UpgradeManager", &hostObject);
    auto* upgrades = node->AddComponent<UpgradeManager>();
    upgrades->m_UpgradeData = ShippedUpgradeData();
    // STYLISTS is the key for this panel. UpgradeDesk and the close button below use the same
    // value, and all of them have to change together.
    upgrades->m_PanelConfigs.push_back(
        {UpgradeManager::PanelType::STYLISTS, engine::WeakOf<IUpgradePanel>(panel)});
    BuildDoorUpgradePopup(world, *upgrades);
    node->AddComponent<IdleUpgradesStart>()->m_Upgrades = engine::WeakOf(upgrades);

    // Captured by value in the click handler, because this function's locals are gone when the
    // button is pressed. Being weak, it turns a click after the manager's end into a no-op.
    engine::Weak<UpgradeManager> manager = engine::WeakOf(upgrades);
    // The handler only hides the popup and tells the desk nothing. The desk's gate sees it gone
    // while the player is still on the pad, and keeps it shut until they step off.
    frame.close->OnClick.Add(
        [manager]
        {
            if (UpgradeManager* m = manager.Get())
                m->HidePopup(UpgradeManager::PanelType::STYLISTS);
        });
}

} // namespace game
