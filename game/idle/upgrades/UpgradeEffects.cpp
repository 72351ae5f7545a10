#include "game/idle/upgrades/UpgradeEffects.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/idle/IdlePlayerTemplate.h"
#include "game/idle/IdleShop.h"
#include "game/idle/stock/Till.h"
#include "input/NavmeshBasedMovementHandler.h"
#include "upgrades/UpgradeManager.h"

namespace game
{
namespace
{
Tarvix::Tech::UpgradeManager* FindUpgrades(engine::World& world)
{
    const auto found = world.FindObjectsOfType<Tarvix::Tech::UpgradeManager>();
    return found.empty() ? nullptr : found.front();
}
} // namespace

int IdleUpgradeLevel(engine::World& world, Tarvix::Tech::Upgradable line)
{
    const Tarvix::Tech::UpgradeManager* upgrades = FindUpgrades(world);
    return upgrades ? upgrades->GetCurrentLevelForUpgradable(line) : 1;
}

void UpgradeEffects::Start()
{
    m_Upgrades = engine::WeakOf(FindUpgrades(GetWorld()));
    if (engine::SceneObject* player = GetWorld().FindObjectByName(IDLE_PLAYER_NAME))
        m_Movement = engine::WeakOf(player->GetComponent<Tarvix::Tech::NavmeshBasedMovementHandler>());
    if (IdleShop* shop = m_Shop.Get(); shop && shop->m_Till)
        m_Till = engine::WeakOf(shop->m_Till.Get()->GetComponent<Till>());
    if (auto* movement = m_Movement.Get())
        m_BaseWalkSpeed = movement->m_MoveSpeed;
    if (Till* till = m_Till.Get())
        m_BaseServeInterval = till->m_ServeInterval;
    if (auto* upgrades = m_Upgrades.Get())
        m_Listener = upgrades->OnUpgrade.Add([this](Tarvix::Tech::Upgradable, int) { Apply(); });
    Apply();
}

void UpgradeEffects::OnDestroy()
{
    if (auto* upgrades = m_Upgrades.Get())
        upgrades->OnUpgrade.Remove(m_Listener);
}

void UpgradeEffects::Apply()
{
    using Tarvix::Tech::Upgradable;
    const auto* upgrades = m_Upgrades.Get();
    if (!upgrades)
        return;
    const auto above = [upgrades](Upgradable line)
    { return upgrades->GetCurrentLevelForUpgradable(line) - 1; };
    if (IdleShop* shop = m_Shop.Get())
        shop->SetStackBonus(above(Upgradable::STACK_SIZE) * STACK_PER_LEVEL);
    if (auto* movement = m_Movement.Get())
        movement->m_MoveSpeed =
            m_BaseWalkSpeed * (1.0f + WALK_GAIN_PER_LEVEL * static_cast<float>(above(Upgradable::PLAYER)));
    if (Till* till = m_Till.Get())
        till->m_ServeInterval =
            m_BaseServeInterval /
            (1.0f + SERVE_GAIN_PER_LEVEL * static_cast<float>(above(Upgradable::CASHIER)));
}

} // namespace game
