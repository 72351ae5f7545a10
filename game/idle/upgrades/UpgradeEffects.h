#pragma once
// What the bought upgrade levels do on the shop floor, applied when the floor starts and after
// every purchase. Each level above 1:
//   STACK_SIZE  the player carries one more item;
//   PLAYER      the player walks 12% faster than the base speed;
//   CASHIER     the till serves 30% faster while the player mans it; level 2 hires a cashier who
//               serves on her own while the player is away (every 6 s), each later level 30% faster;
//   STYLIST_1   (the greeter at the door) customers are let in 25% more often.
// Each purchase is heard (the coin sound) and seen: a word pops over what it changed.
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
class UpgradePop;

inline constexpr int STACK_PER_LEVEL = 1;
inline constexpr float WALK_GAIN_PER_LEVEL = 0.12f;
inline constexpr float SERVE_GAIN_PER_LEVEL = 0.30f;
inline constexpr float HIRED_CASHIER_INTERVAL = 6.0f; // seconds per customer at CASHIER level 2
inline constexpr float GREET_GAIN_PER_LEVEL = 0.25f;
inline constexpr Tarvix::Tech::Upgradable GREETER_LINE = Tarvix::Tech::Upgradable::STYLIST_1;

class UpgradeEffects : public engine::Component
{
public:
    engine::Weak<IdleShop> m_Shop;
    engine::Weak<UpgradePop> m_Pop;

    void Start() override;
    void OnDestroy() override;
    void Apply();

private:
    void Announce(Tarvix::Tech::Upgradable line, int level);

    engine::Weak<Tarvix::Tech::UpgradeManager> m_Upgrades;
    engine::Weak<Tarvix::Tech::NavmeshBasedMovementHandler> m_Movement;
    engine::Weak<Till> m_Till;
    float m_BaseWalkSpeed = 0.0f;
    float m_BaseServeInterval = 0.0f;
    float m_BaseCheckInterval = 0.0f;
    int m_Listener = 0;
};

// The level of `line` on the open scene's upgrade manager; 1 without one.
int IdleUpgradeLevel(engine::World& world, Tarvix::Tech::Upgradable line);

} // namespace game
