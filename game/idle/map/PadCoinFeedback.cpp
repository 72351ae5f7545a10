/*
 * Shows coins flying from the player to a pad while its trigger is taking payment. PadCoinFeedback
 * only times and launches them; each coin then moves and destroys itself through its own
 * CoinFlight. This is display only: no coin count or price changes here.
 */
#include "game/idle/map/PadCoinFeedback.h"

#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/idle/IdleMaterials.h"
#include "game/idle/IdlePlayerTemplate.h"
#include "game/templates/Visuals.h"
#include "idlearcade/map/MapTileUnlockTrigger.h"

#include <algorithm>

namespace game
{

void PadCoinFeedback::Update()
{
    const auto* trigger = m_Trigger.Get();
    if (!trigger || !trigger->IsReducingCoins())
    {
        m_SinceLast = COIN_INTERVAL; // the first coin of the next visit leaves at once
        return;
    }
    m_SinceLast += engine::Time::DeltaTime();
    if (m_SinceLast < COIN_INTERVAL)
        return;
    // Starts from zero rather than keeping the remainder, so a frame launches at most one coin. At
    // 0.04 seconds a frame, a coin leaves on every third frame.
    m_SinceLast = 0.0f;
    LaunchCoin();
}

void PadCoinFeedback::LaunchCoin()
{
    engine::World& world = GetWorld();
    const engine::SceneObject* player = world.FindObjectByName(IDLE_PLAYER_NAME);
    if (!player)
        return;
    engine::SceneObject* coin = world.CreateObject("FlyingCoin");
    AddVisual(*coin, "Coin", Shape::Sphere, {0.45f, 0.12f, 0.45f}, IdleLook().pad);
    auto* flight = coin->AddComponent<CoinFlight>();
    flight->m_From = player->GetTransform().Position() + glm::vec3(0.0f, 1.6f, 0.0f);
    // Both ends are fixed at launch, so a coin in flight does not follow a moving player.
    flight->m_To = GetTransform().Position() + glm::vec3(0.0f, 0.1f, 0.0f);
    coin->GetTransform().SetPosition(flight->m_From);
    Tarvix::Tech::SoundManager::TryPlayAudio(Tarvix::Tech::Bindings::Sounds::Coin);
}

void CoinFlight::Update()
{
    m_Elapsed += engine::Time::DeltaTime();
    // Capped at 1, so a long frame cannot carry the coin past the pad.
    const float t = std::min(1.0f, m_Elapsed / DURATION);
    // The factor 4 makes t(1 - t) peak at 1: halfway, at t = 0.5, the lift is 1.2, and at both
    // ends it is 0, so the coin lands exactly on m_To.
    const float lift = 4.0f * t * (1.0f - t) * 1.2f; // an arc a little over a unit high
    GetTransform().SetPosition(m_From + (m_To - m_From) * t + glm::vec3(0.0f, lift, 0.0f));
    if (t >= 1.0f)
        GetWorld().Destroy(&GetSceneObject());
}

} // namespace game
