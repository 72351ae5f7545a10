/*
 * Turns upgrade levels into changes on the shop floor: stack size, walking speed, serving pace and
 * how often customers are checked for. Start records the plain values first, and Apply works out
 * each setting from those and the current levels, never from the last result. Apply can therefore
 * run at the start and after every purchase without gains piling up. Announce follows a purchase
 * with a sound and a short text.
 */
#include "game/idle/upgrades/UpgradeEffects.h"

#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/idle/IdlePlayerTemplate.h"
#include "game/idle/IdleShop.h"
#include "game/idle/customers/ShopCustomerManager.h"
#include "game/idle/stock/Till.h"
#include "game/idle/upgrades/UpgradePop.h"
#include "input/NavmeshBasedMovementHandler.h"
#include "upgrades/UpgradeManager.h"

#include <string>

namespace game
{
namespace
{
using Tarvix::Tech::Upgradable;

// Gains add up and don't compound: 0.1 per level over 3 levels gives 1.3. Zero levels give 1,
// which changes nothing.
float UpgradeGain(float perLevel, int levels)
{
    return 1.0f + perLevel * static_cast<float>(levels);
}
} // namespace

int IdleUpgradeLevel(engine::World& world, Upgradable line)
{
    const Tarvix::Tech::UpgradeManager* upgrades = world.FindObjectOfType<Tarvix::Tech::UpgradeManager>();
    // Without a manager the answer is 1, the level at which nothing has been bought.
    return upgrades ? upgrades->GetCurrentLevelForUpgradable(line) : 1;
}

void UpgradeEffects::Start()
{
    m_Upgrades = engine::WeakOf(GetWorld().FindObjectOfType<Tarvix::Tech::UpgradeManager>());
    if (engine::SceneObject* player = GetWorld().FindObjectByName(IDLE_PLAYER_NAME))
        m_Movement = engine::WeakOf(player->GetComponent<Tarvix::Tech::NavmeshBasedMovementHandler>());
    IdleShop* shop = m_Shop.Get();
    if (shop && shop->m_Till)
        m_Till = engine::WeakOf(shop->m_Till.Get()->GetComponent<Till>());
    // The base values must be read before Apply runs, as it overwrites these same fields.
    if (auto* movement = m_Movement.Get())
        m_BaseWalkSpeed = movement->m_MoveSpeed;
    if (Till* till = m_Till.Get())
        m_BaseServeInterval = till->m_ServeInterval;
    if (ShopCustomerManager* customers = shop ? shop->m_Customers.Get() : nullptr)
        m_BaseCheckInterval = customers->m_CheckInterval;
    if (auto* upgrades = m_Upgrades.Get())
        m_Listener = upgrades->OnUpgrade.Add(
            [this](Upgradable line, int level)
            {
                // Apply goes first, so the stack size that Announce prints includes the new level.
                Apply();
                Announce(line, level);
            });
    // Covers levels already held when the scene starts, without waiting for a purchase.
    Apply();
}

void UpgradeEffects::OnDestroy()
{
    // The callback holds a raw this, so it must not stay registered once this component is gone.
    if (auto* upgrades = m_Upgrades.Get())
        upgrades->OnUpgrade.Remove(m_Listener);
}

void UpgradeEffects::Apply()
{
    const auto* upgrades = m_Upgrades.Get();
    if (!upgrades)
        return;
    // Counts the levels above the first: level 1 gives 0 and leaves the base values as they are.
    const auto above = [upgrades](Upgradable line)
    { return upgrades->GetCurrentLevelForUpgradable(line) - 1; };
    IdleShop* shop = m_Shop.Get();
    if (shop)
        shop->SetStackBonus(above(Upgradable::STACK_SIZE) * STACK_PER_LEVEL);
    if (auto* movement = m_Movement.Get())
        movement->m_MoveSpeed = m_BaseWalkSpeed * UpgradeGain(WALK_GAIN_PER_LEVEL, above(Upgradable::PLAYER));
    if (Till* till = m_Till.Get())
    {
        const int cashier = above(Upgradable::CASHIER);
        // Dividing by the gain shortens the wait: a gain of 1.25 turns 0.5 seconds into 0.4.
        till->m_ServeInterval = m_BaseServeInterval / UpgradeGain(SERVE_GAIN_PER_LEVEL, cashier);
        // The first purchase only hires, so level 2 gives the plain HIRED_CASHIER_INTERVAL and the
        // gains begin at level 3. At level 1 the result is 0, which Till reads as nobody hired.
        till->m_CashierInterval =
            cashier > 0 ? HIRED_CASHIER_INTERVAL / UpgradeGain(SERVE_GAIN_PER_LEVEL, cashier - 1) : 0.0f;
    }
    if (ShopCustomerManager* customers = shop ? shop->m_Customers.Get() : nullptr)
        customers->m_CheckInterval =
            m_BaseCheckInterval / UpgradeGain(GREET_GAIN_PER_LEVEL, above(GREETER_LINE));
}

void UpgradeEffects::Announce(Upgradable line, int level)
{
    // Played before the checks below, so it doesn't depend on there being a place for the text.
    Tarvix::Tech::SoundManager::TryPlayAudio(Tarvix::Tech::Bindings::Sounds::Coin);
    UpgradePop* pop = m_Pop.Get();
    engine::SceneObject* player = GetWorld().FindObjectByName(IDLE_PLAYER_NAME);
    const IdleShop* shop = m_Shop.Get();
    if (!pop || !player || !shop)
        return;
    switch (line)
    {
    case Upgradable::STACK_SIZE:
        pop->Show("STACK " + std::to_string(shop->PlayerStackSize()), *player);
        return;
    case Upgradable::PLAYER:
        pop->Show("+SPEED", *player);
        return;
    case Upgradable::CASHIER:
        // Level 2 is the purchase that first makes m_CashierInterval positive; later ones only
        // speed it up.
        if (Till* till = m_Till.Get())
            pop->Show(level == 2 ? "CASHIER HIRED" : "FASTER TILL", till->GetSceneObject(),
                      UpgradePop::OVER_FITTING);
        return;
    default:
        // A line that matches nothing here still had its sound, but shows no text.
        if (line == GREETER_LINE)
            pop->Show("+CUSTOMERS", *player);
        return;
    }
}

} // namespace game
