/*
 * Puts the till's and the door's upgrade stations on the floor and connects each to its popup. A
 * station knows nothing of panels: it gets callbacks to show, hide, query and recheck, and its
 * Update calls them from what the pad and the gate report. The till's callbacks go straight to its
 * panel, while the door's go through the upgrade manager. The door popup must therefore be
 * registered before the stations are built, since the door station looks its panel up once. The
 * callbacks hold weak handles and do nothing once their target is gone.
 */
#include "game/idle/upgrades/UpgradeStations.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "game/idle/IdleCameraFollow.h"
#include "game/idle/IdleShop.h"
#include "game/idle/IdleWorldAsset.h"
#include "game/idle/stock/PlayerPad.h"
#include "game/idle/upgrades/UpgradeDesk.h"
#include "game/idle/upgrades/UpgradeEffects.h"
#include "game/idle/upgrades/UpgradeListPopup.h"
#include "game/templates/Visuals.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/idlearcade/SingleTabUpgradePanel.h"
#include "upgrades/idlearcade/UpgradePanelManager.h"

#include <algorithm>

namespace game
{
namespace
{
using Tarvix::Tech::Upgradable;
using Tarvix::Tech::UpgradeManager;
using Tarvix::Tech::IdleArcade::IconSprite;
using Tarvix::Tech::IdleArcade::SingleTabUpgradePanel;
using Tarvix::Tech::IdleArcade::UpgradePanelManager;

constexpr glm::vec2 STATION_PAD{1.6f, 1.6f};
constexpr float DESK_GAP = 2.6f;                        // the till's station, left of the desk
constexpr glm::vec3 DOOR_INSIDE{0.0f, 0.0f, -3.0f};     // from the customers' door, into the shop
constexpr glm::vec3 TILL_ZOOM_POINT{0.0f, 0.0f, -0.6f}; // the counter, the cashier and the pile
constexpr float TILL_ZOOM_CLOSENESS = 0.5f;
constexpr glm::vec4 TILL_LOOK{0.50f, 0.75f, 1.0f, 1.0f};
constexpr glm::vec4 DOOR_LOOK{0.45f, 0.90f, 0.55f, 1.0f};

// Pulls a point at least 1.5 units inside the floor's edges and drops it to y 0. The floor bounds
// are 2D, so their y is the world's z. With floorMin.x at -5, an x of -6 becomes -3.5. The floor
// must be at least 3 units long on both axes, because std::clamp needs its low bound not to exceed
// its high one.
glm::vec3 OnTheFloor(const IdleWorldAsset& world, glm::vec3 at)
{
    at.x = std::clamp(at.x, world.floorMin.x + 1.5f, world.floorMax.x - 1.5f);
    at.z = std::clamp(at.z, world.floorMin.y + 1.5f, world.floorMax.y - 1.5f);
    at.y = 0.0f;
    return at;
}

// Makes the visible station and its pad but leaves the callbacks unset; Update does nothing until
// the caller has filled in show, hide and shown.
UpgradeStation* BuildStation(engine::SceneObject& root, const char* name, const glm::vec3& at,
                             const glm::vec4& color)
{
    const engine::MaterialRef look = engine::MakeMaterial(std::string("Idle") + name, color);
    engine::SceneObject* station = MakeChild(&root, name, at);
    // A post at the pad's back edge with a lamp on top: seen from afar, clear of the pad.
    AddVisual(*station, "Post", Shape::Box, {0.25f, 1.3f, 0.25f}, look, {0.0f, 0.65f, 1.0f});
    AddVisual(*station, "Lamp", Shape::Sphere, glm::vec3(0.5f), look, {0.0f, 1.5f, 1.0f});
    auto* component = station->AddComponent<UpgradeStation>();
    component->m_Pad = engine::WeakOf(AddPlayerPad(*station, STATION_PAD, glm::vec3(0.0f)));
    return component;
}

// Carries the frame along with the panel so that callers can still hook up the close button, which
// BuildListPopup leaves unconnected.
template <class Panel>
struct ListPopup
{
    UpgradeListFrame frame;
    Panel* panel = nullptr;
};

// A one-list popup, hidden, and its panel of type `Panel` on the popup's canvas, cloning the list's item.
template <class Panel>
ListPopup<Panel> BuildListPopup(engine::World& world, const std::string& name, const std::string& title,
                                const std::string& closeName)
{
    ListPopup<Panel> built;
    built.frame = BuildUpgradeListFrame(world, name, title, closeName);
    // BuildFrame puts the popup directly under its canvas, so the parent exists. The panel
    // component goes on the canvas because the popup gets deactivated, and a component on it would
    // be switched off as well.
    engine::SceneObject& canvas = built.frame.popup->GetTransform().Parent()->Owner();
    built.panel = canvas.AddComponent<Panel>();
    built.panel->m_PopupParent = built.frame.popup->Handle();
    built.panel->m_ItemContentParent = built.frame.items->Handle();
    built.panel->m_UpgradeItemTemplate = UpgradeListItemTemplate(world);
    return built;
}

// The door's panel, as BuildDoorUpgradePopup registered it with `upgrades`.
SingleTabUpgradePanel* DoorPanel(const UpgradeManager& upgrades)
{
    // The first HAIRSTYLES entry decides. The result is null when none is registered, when its
    // panel is gone, or when it is some other kind of panel.
    for (const UpgradeManager::PanelConfig& config : upgrades.m_PanelConfigs)
        if (config.PanelType == UpgradeManager::PanelType::HAIRSTYLES)
            return dynamic_cast<SingleTabUpgradePanel*>(config.Panel.Get());
    return nullptr;
}

// Without a till nothing is built, neither popup nor pad.
void BuildTillStation(engine::SceneObject& root, IdleShop& shop)
{
    engine::World& world = root.GetWorld();
    engine::SceneObject* till = shop.m_Till.Get();
    if (!till)
        return;
    engine::SceneObject* zoom = MakeChild(till, "TillZoomView", TILL_ZOOM_POINT);
    zoom->AddComponent<IdleZoomView>()->m_Closeness = TILL_ZOOM_CLOSENESS;
    // Starts inactive because this object's active flag also serves as the station's "popup is
    // open" signal below.
    zoom->SetActive(false);

    const auto [frame, panel] =
        BuildListPopup<UpgradePanelManager>(world, "IdleTillUpgrades", "THE TILL", TILL_POPUP_CLOSE);
    UpgradePanelManager::Config fastTill;
    fastTill.Title = "FAST TILL";
    fastTill.Upgradable = Upgradable::CASHIER;
    fastTill.HasMultipleIcons = true;
    fastTill.Icons.IconList = {{"TILL", TILL_LOOK},
                               {"TILL+", TILL_LOOK},
                               {"TILL2+", TILL_LOOK},
                               {"TILL3+", TILL_LOOK},
                               {"TILL4+", TILL_LOOK}};
    panel->m_UpgradablesToDisplay = {fastTill};
    // Lambdas capture this handle and not the raw pointer, so a click or an Update after the panel
    // is destroyed finds null and is ignored.
    engine::Weak<UpgradePanelManager> weakPanel = engine::WeakOf(panel);
    frame.close->OnClick.Add(
        [weakPanel]
        {
            if (UpgradePanelManager* p = weakPanel.Get())
                p->HandleCloseBtnClick();
        });

    // Measured from the desk and then clamped, so near the floor's edge the station can end up
    // closer to the desk than DESK_GAP.
    const glm::vec3 at =
        OnTheFloor(shop.m_World, UpgradeDeskPosition(shop.m_World) - glm::vec3(DESK_GAP, 0, 0));
    UpgradeStation* station = BuildStation(root, TILL_STATION_NAME, at, TILL_LOOK);
    engine::Weak<engine::SceneObject> weakZoom = zoom->Handle();
    station->m_Show = [weakPanel, weakZoom]
    {
        if (UpgradePanelManager* p = weakPanel.Get())
            p->ShowPopup(weakZoom.Get());
    };
    station->m_Hide = [weakPanel]
    {
        if (UpgradePanelManager* p = weakPanel.Get())
            p->HidePopup();
    };
    station->m_Recheck = [weakPanel]
    {
        if (UpgradePanelManager* p = weakPanel.Get())
            p->CheckInteractableStatusOnOpen();
    };
    // Open from the moment the camera moves in; X hides the camera too.
    station->m_IsShown = [weakZoom]
    {
        const engine::SceneObject* z = weakZoom.Get();
        return z && z->ActiveSelf();
    };
}

void BuildDoorStation(engine::SceneObject& root, IdleShop& shop)
{
    UpgradeManager* upgrades = root.GetWorld().FindObjectOfType<UpgradeManager>(true);
    // The spawn list must be checked before front() is called below, which is undefined on an
    // empty vector.
    if (!upgrades || shop.m_World.customerSpawns.empty())
        return;
    const glm::vec3 at = OnTheFloor(shop.m_World, shop.m_World.customerSpawns.front() + DOOR_INSIDE);
    UpgradeStation* station = BuildStation(root, DOOR_STATION_NAME, at, DOOR_LOOK);
    engine::Weak<UpgradeManager> manager = engine::WeakOf(upgrades);
    station->m_Show = [manager]
    {
        if (UpgradeManager* m = manager.Get())
            m->ShowPopup(UpgradeManager::PanelType::HAIRSTYLES);
    };
    station->m_Hide = [manager]
    {
        if (UpgradeManager* m = manager.Get())
            m->HidePopup(UpgradeManager::PanelType::HAIRSTYLES);
    };
    // May be null if the door popup was not registered. The pad is still built, but its recheck
    // then does nothing and its popup always reads as closed.
    SingleTabUpgradePanel* doorPanel = DoorPanel(*upgrades);
    engine::Weak<SingleTabUpgradePanel> panel = engine::WeakOf(doorPanel);
    station->m_Recheck = [panel]
    {
        if (SingleTabUpgradePanel* p = panel.Get())
            p->CheckInteractableStatusOnOpen();
    };
    // Copied once, here, so the panel's m_PopupParent has to be set by now; BuildListPopup does
    // that when it creates the panel.
    engine::Weak<engine::SceneObject> popup =
        doorPanel ? doorPanel->m_PopupParent : engine::Weak<engine::SceneObject>();
    station->m_IsShown = [popup]
    {
        const engine::SceneObject* p = popup.Get();
        return p && p->ActiveSelf();
    };
}
} // namespace

// Runs each frame in two steps: first the gate compares whether the player is on the pad with
// whether the popup is shown and picks an action, then an open popup has its buttons rechecked if
// the coin count moved. The recheck callback is optional; the other three are required.
void UpgradeStation::Update()
{
    const PlayerPad* pad = m_Pad.Get();
    if (!pad || !m_Show || !m_Hide || !m_IsShown)
        return;
    // The real popup state is passed in each frame because X closes the popup without telling the
    // station.
    switch (m_Gate.Next(pad->Player() != nullptr, m_IsShown()))
    {
    case PadPopupGate::Action::Show:
        m_Show();
        break;
    case PadPopupGate::Action::Hide:
        m_Hide();
        break;
    case PadPopupGate::Action::None:
        break;
    }
    // Only an open popup has buttons to wake; opening it repaints them anyway.
    if (!m_Gate.IsOpen() || !m_Recheck)
        return;
    const auto* wallet = Tarvix::Tech::TarvixSDK::FindManager<Tarvix::Tech::CurrencyManager>();
    const int coins = wallet ? wallet->GetCurrencyCount(Tarvix::Tech::Bindings::Currency::Coin) : 0;
    // Starting from -1, the first open frame always rechecks, even with 0 coins. The count is
    // stored only while open: if it was 50 at closing and is 20 on the next opening, that counts
    // as a change too.
    if (coins != m_SeenCoins)
        m_Recheck();
    m_SeenCoins = coins;
}

// Has to run before BuildUpgradeStations, whose door station finds this panel among the manager's
// configs.
void BuildDoorUpgradePopup(engine::World& world, UpgradeManager& upgrades)
{
    const auto [frame, panel] =
        BuildListPopup<SingleTabUpgradePanel>(world, "IdleDoorUpgrades", "THE DOOR", DOOR_POPUP_CLOSE);
    panel->m_UpgradablesToDisplay = {{IconSprite{"HI!", DOOR_LOOK}, "GREETER", GREETER_LINE}};
    upgrades.m_PanelConfigs.push_back({UpgradeManager::PanelType::HAIRSTYLES,
                                       engine::WeakOf<Tarvix::Tech::IdleArcade::IUpgradePanel>(panel)});
    engine::Weak<UpgradeManager> manager = engine::WeakOf(&upgrades);
    // X closes through the manager by panel type, the same path the station's hide callback takes
    // when the player leaves the pad.
    frame.close->OnClick.Add(
        [manager]
        {
            if (UpgradeManager* m = manager.Get())
                m->HidePopup(UpgradeManager::PanelType::HAIRSTYLES);
        });
}

void BuildUpgradeStations(engine::SceneObject& root, IdleShop& shop)
{
    // Each builder checks its own needs, so a shop without a till can still get its door station.
    BuildTillStation(root, shop);
    BuildDoorStation(root, shop);
}

} // namespace game
