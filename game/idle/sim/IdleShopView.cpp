/*
 * Reads the shop floor for the simulated players and the minute report. Each call looks up the
 * player, shop or managers again, so the answers follow along when a new floor replaces the old
 * one. When something is missing the answer is a zero, an empty list or no value, so callers that
 * must tell an empty shop from no shop ask Ready first. Zone figures add the zone manager's zones
 * to those standing on the map.
 */
#include "game/idle/sim/IdleShopView.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/idle/IdlePlayerTemplate.h"
#include "game/idle/IdleShop.h"
#include "game/idle/sim/IdleMapView.h"
#include "game/idle/sim/StandSpots.h"
#include "game/idle/stock/MoneyPile.h"
#include "game/idle/stock/Shelf.h"
#include "game/idle/stock/Till.h"
#include "idlearcade/items/StackingSystem.h"
#include "idlearcade/zones/ZoneManager.h"
#include "idlearcade/zones/ZoneUnlockUI.h"
#include "upgrades/UpgradeManager.h"

namespace game
{
namespace
{
// The offset is in the fitting's own space, so the standing place turns with the fitting. Fittings
// that are gone or inactive are left out, so the list can change length during play and an index
// into it is no lasting name for a fitting.
std::vector<glm::vec3> Spots(const std::vector<engine::Weak<engine::SceneObject>>& fittings,
                             const glm::vec3& offset)
{
    std::vector<glm::vec3> spots;
    for (const auto& fitting : fittings)
        if (fitting && fitting->ActiveInHierarchy())
            spots.push_back(fitting->GetTransform().TransformPoint(offset));
    return spots;
}

Tarvix::Tech::ZoneManager* FindZoneManager(engine::World& world)
{
    const auto found = world.FindObjectsAssignableTo<Tarvix::Tech::ZoneManager>();
    return found.empty() ? nullptr : found.front();
}
} // namespace

engine::SceneObject* IdleShopView::Player() const
{
    return m_World.FindObjectByName(IDLE_PLAYER_NAME);
}

IdleShop* IdleShopView::Shop() const
{
    return FindIdleShop(m_World);
}

bool IdleShopView::Ready() const
{
    return Player() && Shop() && FindZoneManager(m_World);
}

glm::vec3 IdleShopView::PlayerPosition() const
{
    engine::SceneObject* player = Player();
    // With no player this is the origin, which looks like a real place; IdleBot and IdleIdler
    // check Ready before using it.
    return player ? player->GetTransform().Position() : glm::vec3(0.0f);
}

int IdleShopView::Carried() const
{
    engine::SceneObject* player = Player();
    auto* stack = player ? player->GetComponent<Tarvix::Tech::IdleArcade::StackingSystem>() : nullptr;
    return stack ? stack->Count() : 0;
}

int IdleShopView::CarryLimit() const
{
    engine::SceneObject* player = Player();
    auto* stack = player ? player->GetComponent<Tarvix::Tech::IdleArcade::StackingSystem>() : nullptr;
    // With no stack both this and Carried are 0, which the bot's supply check, 0 >= 0, takes as
    // fully loaded.
    return stack ? stack->m_MaxAllowedItems : 0;
}

int IdleShopView::Coins() const
{
    Tarvix::Tech::TarvixSDK* host = Tarvix::Tech::TarvixSDK::Instance();
    Tarvix::Tech::CurrencyManager* currency = nullptr;
    if (!host || !host->TryGetManager(currency) || !currency)
        return 0;
    return currency->GetCurrencyCount(Tarvix::Tech::Bindings::Currency::Coin);
}

int IdleShopView::ZonesUnlocked() const
{
    Tarvix::Tech::ZoneManager* manager = FindZoneManager(m_World);
    int count = 0;
    // A zone still unlocking is not counted here, only one that has reached AVAILABLE.
    if (manager)
        for (const auto& zone : manager->AllZones)
            if (zone && zone->CurrentZoneState() == Tarvix::Tech::IZone::States::AVAILABLE)
                ++count;
    return count + MapZonesUnlocked(m_World);
}

int IdleShopView::ZonesTotal() const
{
    Tarvix::Tech::ZoneManager* manager = FindZoneManager(m_World);
    return (manager ? static_cast<int>(manager->AllZones.size()) : 0) + MapZonesTotal(m_World);
}

std::vector<ZoneOnSale> IdleShopView::ZonesOnSale() const
{
    std::vector<ZoneOnSale> zones;
    Tarvix::Tech::ZoneManager* manager = FindZoneManager(m_World);
    // Returns before the map's zones are added, so without a zone manager the list is empty even
    // in a tiled world.
    if (!manager)
        return zones;
    for (const auto& zone : manager->AllZones)
    {
        if (!zone || zone->CurrentZoneState() != Tarvix::Tech::IZone::States::AVAILABLE_FOR_UNLOCK)
            continue;
        Tarvix::Tech::ZoneUnlockUI* board = zone->ZoneUnlockUI.Get();
        zones.push_back(
            {zone->UniqueZoneId, zone->GetTransform().Position(), board ? board->RemainingCoinValue() : 0});
    }
    AddMapZonesOnSale(m_World, zones);
    return zones;
}

std::vector<glm::vec3> IdleShopView::SupplySpots() const
{
    IdleShop* shop = Shop();
    return shop ? Spots(shop->m_Supplies, SUPPLY_STAND) : std::vector<glm::vec3>{};
}

std::vector<glm::vec3> IdleShopView::ShelfSpots() const
{
    IdleShop* shop = Shop();
    return shop ? Spots(shop->m_Shelves, SHELF_STAND) : std::vector<glm::vec3>{};
}

std::optional<glm::vec3> IdleShopView::TillSpot() const
{
    IdleShop* shop = Shop();
    if (!shop || !shop->m_Till)
        return std::nullopt;
    const Till* till = shop->m_Till->GetComponent<Till>();
    // A cashier interval above zero counts as a hired cashier, which moves the player's place from
    // TILL_STAND to TILL_STAND_HIRED.
    const bool hired = till && till->m_CashierInterval > 0.0f;
    return shop->m_Till->GetTransform().TransformPoint(hired ? TILL_STAND_HIRED : TILL_STAND);
}

int IdleShopView::ItemsStocked() const
{
    // Sums over the shelves in the world now, so the figure belongs to the current floor; the
    // customer and bill counts work the same way.
    int total = 0;
    for (const Shelf* shelf : m_World.FindObjectsAssignableTo<Shelf>(true))
        total += shelf->ItemsStocked();
    return total;
}

int IdleShopView::CustomersServed() const
{
    int total = 0;
    for (const Till* till : m_World.FindObjectsAssignableTo<Till>(true))
        total += till->CustomersServed();
    return total;
}

int IdleShopView::BillsCollected() const
{
    int total = 0;
    for (const MoneyPile* pile : m_World.FindObjectsAssignableTo<MoneyPile>(true))
        total += pile->BillsCollected();
    return total;
}

int IdleShopView::UpgradesBought() const
{
    const auto* upgrades = m_World.FindObjectOfType<Tarvix::Tech::UpgradeManager>(true);
    if (!upgrades)
        return 0;
    int bought = 0;
    // A level of 1 means nothing bought, so each adds its level less one: levels 3, 1 and 2 give 2
    // + 0 + 1 = 3. The cast relies on the Upgradable values running from 0 without gaps, one for
    // each entry of UpgradableNames.
    for (std::size_t i = 0; i < Tarvix::Tech::UpgradableNames.size(); ++i)
        bought += upgrades->GetCurrentLevelForUpgradable(static_cast<Tarvix::Tech::Upgradable>(i)) - 1;
    return bought;
}

} // namespace game
