#pragma once
// What a person sees and hears while a tile group's pad takes their coins: coins fly from the player
// into the pad, each with the coin sound, at a steady pace however fast the price drains.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace Tarvix::Tech::IdleArcade
{
class MapTileUnlockTrigger;
}

namespace game
{

class PadCoinFeedback : public engine::Component
{
public:
    static constexpr float COIN_INTERVAL = 0.09f; // seconds between two flying coins

    void Update() override;

    engine::Weak<Tarvix::Tech::IdleArcade::MapTileUnlockTrigger> m_Trigger;

private:
    void LaunchCoin();

    float m_SinceLast = COIN_INTERVAL;
};

// One coin on its way from `from` to `to` in an arc; it removes itself on arrival.
class CoinFlight : public engine::Component
{
public:
    static constexpr float DURATION = 0.35f;

    void Update() override;

    glm::vec3 m_From{0.0f};
    glm::vec3 m_To{0.0f};

private:
    float m_Elapsed = 0.0f;
};

} // namespace game
