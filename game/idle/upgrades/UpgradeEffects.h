#pragma once
// What the bought upgrade levels do on the shop floor, applied when the floor starts and after
// every purchase: each level above 1 lets the player carry one more item (STACK_SIZE), walk 12%
// faster than the base speed (PLAYER) and makes the till serve 30% more customers per second
// (CASHIER).
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "upgrades/Upgradable.h"

namespace engine
{
class World;
}

namespace Tarvix::Tech
{
class NavmeshBasedMovementHandler;
class UpgradeManager;
} // namespace Tarvix::Tech

namespace game
{

class IdleShop;
class Till;

inline constexpr int STACK_PER_LEVEL = 1;
inline constexpr float WALK_GAIN_PER_LEVEL = 0.12f;
inline constexpr float SERVE_GAIN_PER_LEVEL = 0.30f;

class UpgradeEffects : public engine::Component
{
public:
    engine::Weak<IdleShop> m_Shop;

    void Start() override;
    void OnDestroy() override;
    void Apply();

private:
    engine::Weak<Tarvix::Tech::UpgradeManager> m_Upgrades;
    engine::Weak<Tarvix::Tech::NavmeshBasedMovementHandler> m_Movement;
    engine::Weak<Till> m_Till;
    float m_BaseWalkSpeed = 0.0f;
    float m_BaseServeInterval = 0.0f;
    int m_Listener = 0;
};

// The level of `line` on the open scene's upgrade manager; 1 without one.
int IdleUpgradeLevel(engine::World& world, Tarvix::Tech::Upgradable line);

} // namespace game
