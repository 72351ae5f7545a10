/*
 * Turns one PickCoins call into a timed chain per sprite: Burst waits and spawns, Disperse
 * scatters, Fly heads for the panel icon, Arrive ticks and destroys. Tween completions carry a
 * coin from one step to the next. The steps share one random generator, the weak target handle
 * taken in OnEnable and a haptic gate that spans all coins.
 */
#include "currency/CoinCollectEffect.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIFrame.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITree.h"

#include <algorithm>

namespace Tarvix::Tech
{

void CoinCollectEffect::OnEnable()
{
    m_CanPlayHaptik = true;
    if (!TarvixSDK::HasInstance())
        return;
    TarvixSDK* host = TarvixSDK::Instance();
    m_HapticManager = engine::WeakOf(host->GetManager<HapticManager>());
    CurrencyManager* currency = host->GetManager<CurrencyManager>();
    m_CurrencyManager = engine::WeakOf(currency);
    engine::Transform* target = currency ? currency->CoinsUITransform() : nullptr;
    // The icon is looked up once per enable, while its position is resolved later, in Fly. A panel
    // assigned after this point is not picked up until the next enable.
    m_TargetUI = target ? target->Owner().Handle() : engine::Weak<engine::SceneObject>{};
}

void CoinCollectEffect::OnDisable()
{
    // The routines stop with the component; a tick gate left closed would silence the next burst.
    m_CanPlayHaptik = true;
}

void CoinCollectEffect::PickCoins(int coins)
{
    // A negative count becomes 0: the heavy haptic still plays, but Burst spawns nothing. Burst
    // gets its own copy of the count, so a second call during the wait does not change the first
    // burst.
    m_CoinsToBeCollected = std::max(coins, 0);
    if (HapticManager* haptics = m_HapticManager.Get())
        haptics->PlayHaptic(HapticType::HeavyImpact);
    StartRoutine(Burst(m_CoinsToBeCollected));
}

int CoinCollectEffect::CoinsInFlight() const
{
    return static_cast<int>(std::count_if(m_Coins.begin(), m_Coins.end(),
                                          [](const auto& coin) { return static_cast<bool>(coin); }));
}

engine::Routine CoinCollectEffect::Burst(int coins)
{
    co_await engine::WaitForSeconds{BURST_WAIT};
    // Resolved after the wait, because the source may have gone in the meantime.
    engine::SceneObject* source = m_SourceTarget.Get();
    if (!source || !m_CoinTemplate)
        co_return;
    // Arrive leaves its entry in the list, so dead handles are swept here before each new burst
    // adds its own.
    m_Coins.erase(std::remove_if(m_Coins.begin(), m_Coins.end(), [](const auto& coin) { return !coin; }),
                  m_Coins.end());
    for (int i = 0; i < coins; ++i)
        if (engine::SceneObject* coin = m_CoinTemplate(source))
        {
            m_Coins.push_back(coin->Handle());
            Disperse(*coin);
        }
}

void CoinCollectEffect::Disperse(engine::SceneObject& coin)
{
    engine::Transform& t = coin.GetTransform();
    // With draws of 150 and 200, sx true and sy false, the coin heads for local (150, -200). Each
    // axis draws its own duration, and the y tween alone triggers Fly.
    const float rx = Draw(m_EffectXRange);
    const float ry = Draw(m_EffectYRange);
    const bool sx = m_Random.NextBelow(2) == 0;
    const bool sy = m_Random.NextBelow(2) == 0;
    engine::TweenManager& tweens = engine::Tweens(GetWorld());
    tweens.LocalMoveX(t, sx ? rx : -rx, Draw(m_DispurseTweenMinMaxTime));
    // The callback holds a weak handle, not the reference, since the coin can be destroyed before
    // the tween ends.
    engine::Weak<engine::SceneObject> handle = coin.Handle();
    tweens.LocalMoveY(t, sy ? ry : -ry, Draw(m_DispurseTweenMinMaxTime))
        .SetLink(engine::WeakOf(this))
        .OnComplete(
            [this, handle]
            {
                if (engine::SceneObject* c = handle.Get())
                    Fly(*c);
            });
}

void CoinCollectEffect::Fly(engine::SceneObject& coin)
{
    engine::Transform& t = coin.GetTransform();
    // Without a target, parent or rect the coin tweens in place, then still reaches Arrive and is
    // destroyed.
    glm::vec2 end(t.LocalPosition());
    engine::SceneObject* target = m_TargetUI.Get();
    engine::Transform* parent = t.Parent();
    engine::UIRect* rect = coin.GetComponent<engine::UIRect>();
    if (target && parent && rect)
    {
        // The icon's screen point, as an offset from the sprite's anchor in its parent.
        const engine::UIFrame parentFrame = engine::ResolveFrame(parent->Owner());
        glm::vec2 local;
        // For a parent of 1000 by 600, anchorMin (0.5, 0.5) and a local point (800, 500), end is
        // (300, 200).
        if (parentFrame.ToLocal(engine::ResolveFrame(*target).Center(), local))
            end = local - rect->anchorMin * parentFrame.size;
    }
    engine::Weak<engine::SceneObject> handle = coin.Handle();
    engine::Tweens(GetWorld())
        .LocalMove(t, glm::vec3(end, t.LocalPosition().z), Draw(m_ReachTargetTweenMinMaxTime))
        .SetLink(engine::WeakOf(this))
        .OnComplete(
            [this, handle]
            {
                if (engine::SceneObject* c = handle.Get())
                    Arrive(*c);
            });
}

void CoinCollectEffect::Arrive(engine::SceneObject& coin)
{
    // Arrivals at 0, 0.1 and 0.3 s tick at 0 and 0.3; the middle coin finds the gate closed and is
    // destroyed silently.
    if (m_CanPlayHaptik)
    {
        m_CanPlayHaptik = false;
        StartRoutine(ReopenHaptic());
        if (HapticManager* haptics = m_HapticManager.Get())
            haptics->PlayHaptic(HapticType::LightImpact);
    }
    GetWorld().Destroy(&coin);
}

engine::Routine CoinCollectEffect::ReopenHaptic()
{
    co_await engine::WaitForSeconds{HAPTIC_GAP};
    m_CanPlayHaptik = true;
}

} // namespace Tarvix::Tech
