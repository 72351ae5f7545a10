/*
 * Opens and closes the upgrade popup for the player on the desk's pad, and builds the desk itself.
 * Start looks up the manager and the panel by type; each Update then tells PadPopupGate whether
 * the player is on the pad and the popup on screen, and passes the gate's answer to the manager.
 * BuildUpgradeDesk also adds the UpgradeEffects component and builds the upgrade stations.
 */
#include "game/idle/upgrades/UpgradeDesk.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "game/idle/IdleShop.h"
#include "game/idle/IdleWorldAsset.h"
#include "game/idle/stock/PlayerPad.h"
#include "game/idle/upgrades/UpgradeEffects.h"
#include "game/idle/upgrades/UpgradePop.h"
#include "game/idle/upgrades/UpgradeStations.h"
#include "game/templates/Visuals.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/idlearcade/MultiTabUpgradePanel.h"

#include <algorithm>

namespace game
{
namespace
{
constexpr glm::vec2 PAD_SIZE{2.0f, 2.0f};
constexpr float TILL_GAP = 6.0f; // along z from the till, clear of its queue
} // namespace

void UpgradeDesk::Start()
{
    m_Upgrades = engine::WeakOf(GetWorld().FindObjectOfType<Tarvix::Tech::UpgradeManager>(true));
    m_Panel =
        engine::WeakOf(GetWorld().FindObjectOfType<Tarvix::Tech::IdleArcade::MultiTabUpgradePanel>(true));
}

bool UpgradeDesk::IsPopupShown() const
{
    const auto* panel = m_Panel.Get();
    // A panel that is gone counts as not shown.
    return panel && panel->IsShown();
}

void UpgradeDesk::Update()
{
    Tarvix::Tech::UpgradeManager* upgrades = m_Upgrades.Get();
    const PlayerPad* pad = m_Pad.Get();
    if (!upgrades || !pad)
        return;
    // The gate needs the popup's real state every frame: a popup that is no longer shown while the
    // gate has it open is how a close with the X is noticed.
    switch (m_Gate.Next(pad->Player() != nullptr, IsPopupShown()))
    {
    case PadPopupGate::Action::Show:
        upgrades->ShowPopup(Tarvix::Tech::UpgradeManager::PanelType::STYLISTS);
        break;
    case PadPopupGate::Action::Hide:
        upgrades->HidePopup(Tarvix::Tech::UpgradeManager::PanelType::STYLISTS);
        break;
    case PadPopupGate::Action::None:
        break;
    }
}

glm::vec3 UpgradeDeskPosition(const IdleWorldAsset& world)
{
    // Stays 1.5 inside the floor's edges: a till at x 9 with floorMax.x 10 asks for 11 and gets
    // 8.5. The floor must be at least 3 wide and deep, since std::clamp needs its low bound no
    // higher than its high one.
    const float x = std::clamp(world.till.x + 2.0f, world.floorMin.x + 1.5f, world.floorMax.x - 1.5f);
    // The floor's corners are 2D, so their y is the world's z.
    const float z = std::clamp(world.till.z + TILL_GAP, world.floorMin.y + 1.5f, world.floorMax.y - 1.5f);
    return {x, 0.0f, z};
}

engine::SceneObject* BuildUpgradeDesk(engine::SceneObject& root, IdleShop& shop)
{
    static const engine::MaterialRef deskLook =
        engine::MakeMaterial("IdleUpgradeDesk", {0.56f, 0.36f, 0.86f, 1.0f});
    engine::SceneObject* desk = MakeChild(&root, UPGRADE_DESK_NAME, UpgradeDeskPosition(shop.m_World));
    // The box's near face is at z 1.45 - 0.35 = 1.1, just clear of the pad, which ends at 1.0.
    AddVisual(*desk, "Desk", Shape::Box, {2.2f, 0.9f, 0.7f}, deskLook, {0.0f, 0.45f, 1.45f});
    AddVisual(*desk, "Arrow", Shape::Box, {0.5f, 0.5f, 0.5f}, deskLook, {0.0f, 1.5f, 1.45f});
    auto* component = desk->AddComponent<UpgradeDesk>();
    component->m_Pad = engine::WeakOf(AddPlayerPad(*desk, PAD_SIZE, glm::vec3(0.0f)));
    auto* effects = desk->AddComponent<UpgradeEffects>();
    effects->m_Shop = engine::WeakOf(&shop);
    effects->m_Pop = engine::WeakOf(BuildUpgradePop(root.GetWorld()));
    BuildUpgradeStations(root, shop);
    return desk;
}

} // namespace game
