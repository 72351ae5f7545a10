/*
 * Turns the stored upgrade levels into game values. The component subscribes to the event bus
 * while enabled; start, level load and purchase all lead to Apply, which sets the player's cut
 * radius and the time manager's slow motion. Both are worked out from a remembered base value, so
 * Apply may run any number of times without the effect growing. A win only records the coin bonus,
 * for LastBonus to report.
 */
#include "game/upgrades/SlashUpgrades.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "game/levels/CoinAward.h"
#include "slash/Player.h"
#include "upgrades/UpgradeSystemManager.h"

#include <algorithm>

namespace game
{
namespace
{
using namespace Tarvix::Tech;

EventManager* Bus()
{
    return TarvixSDK::FindManager<EventManager>();
}

// The time manager lives on the persistent host across levels: its authored slow motion is kept
// here once, so each level sets the upgraded value from it instead of compounding.
void ApplySlowMotion(int level)
{
    TimeManager* time = TarvixSDK::FindManager<TimeManager>();
    if (!time)
        return;
    static engine::Weak<engine::Component> seen;
    static TimeManager::TimeConfigData authored;
    auto slow =
        std::find_if(time->m_TimeConfigDatas.begin(), time->m_TimeConfigDatas.end(),
                     [](const auto& d) { return d.TimeConfig == Bindings::TimeConfig::DefaultSlowMo; });
    if (slow == time->m_TimeConfigDatas.end())
        return;
    // The base is copied before the first change, and again if a different time manager turns up,
    // since the remembered one belongs to the old.
    if (seen.Get() != time)
    {
        seen = engine::WeakOf<engine::Component>(time);
        authored = *slow;
    }
    slow->SlowMotionTimeScale = SlowMotionScaleFor(authored.SlowMotionTimeScale, level);
    slow->SlowMotionDuration = SlowMotionSecondsFor(authored.SlowMotionDuration, level);
    time->Init(); // rebuilds its lookup from the list
}
} // namespace

// Level 3 gives 12 coins; a negative level counts as 0, here and in the formulas below.
int BonusCoinsFor(int level)
{
    return 4 * std::max(level, 0);
}

// With a base of 0.2, level 3 gives 0.2 * 0.7 = 0.14. The floor takes over from level 8, where 1 -
// 0.8 = 0.2 is raised to 0.25.
float SlowMotionScaleFor(float baseScale, int level)
{
    // Each level takes a tenth off, never below a quarter of the authored scale.
    return baseScale * std::max(0.25f, 1.0f - 0.1f * static_cast<float>(std::max(level, 0)));
}

float SlowMotionSecondsFor(float baseSeconds, int level)
{
    return baseSeconds + 0.1f * static_cast<float>(std::max(level, 0));
}

// Grows in a straight line from the base, not from the last result: a radius of 1 at level 5 is
// 1.6.
float CutRadiusFor(float baseRadius, int level)
{
    return baseRadius * (1.0f + 0.12f * static_cast<float>(std::max(level, 0)));
}

int StoredUpgradeLevel(int index)
{
    UpgradeSystemManager* upgrades = TarvixSDK::FindManager<UpgradeSystemManager>();
    // An index outside the manager's list reads as level 0, so a shorter upgrade list leaves the
    // base values in place.
    if (!upgrades || index < 0 || index >= upgrades->UpgradeCount())
        return 0;
    return upgrades->GetUpgradeLvlOf(index);
}

void SlashUpgradeEffects::OnEnable()
{
    if (EventManager* bus = Bus())
    {
        bus->StartListening(Bindings::Events::OnUpgrade,
                            TarvixEvent::Of(this, &SlashUpgradeEffects::OnUpgrade));
        bus->StartListening(Bindings::Events::OnLevelLoaded,
                            TarvixEvent::Of(this, &SlashUpgradeEffects::OnLevelLoaded));
        bus->StartListening(Bindings::Events::OnPlayerWon,
                            TarvixEvent::Of(this, &SlashUpgradeEffects::OnPlayerWon));
        // Set only once a bus was found, so OnDisable does not try to undo a subscription that was
        // never made.
        m_Listening = true;
    }
}

void SlashUpgradeEffects::OnDisable()
{
    if (!m_Listening)
        return;
    if (EventManager* bus = Bus())
    {
        bus->StopListening(Bindings::Events::OnUpgrade,
                           TarvixEvent::Of(this, &SlashUpgradeEffects::OnUpgrade));
        bus->StopListening(Bindings::Events::OnLevelLoaded,
                           TarvixEvent::Of(this, &SlashUpgradeEffects::OnLevelLoaded));
        bus->StopListening(Bindings::Events::OnPlayerWon,
                           TarvixEvent::Of(this, &SlashUpgradeEffects::OnPlayerWon));
    }
    m_Listening = false;
}

void SlashUpgradeEffects::Start()
{
    Apply();
}

void SlashUpgradeEffects::OnUpgrade(const std::any&)
{
    Apply();
}

void SlashUpgradeEffects::OnLevelLoaded(const std::any&)
{
    Apply();
}

void SlashUpgradeEffects::OnPlayerWon(const std::any&)
{
    // Paid as part of the level's reward on the success screen (see WinPayout).
    m_LastBonus = BonusCoinsFor(StoredUpgradeLevel(SlashUpgrade::COINS));
}

void SlashUpgradeEffects::Apply()
{
    if (Player* player = m_Player.Get())
    {
        // A negative value means the base is not read yet. It must be taken before the first write
        // below; reading it again later would multiply an already widened radius.
        if (m_BaseRadius < 0.0f)
            m_BaseRadius = player->m_SlashContactRadius;
        player->m_SlashContactRadius =
            CutRadiusFor(m_BaseRadius, StoredUpgradeLevel(SlashUpgrade::WIDER_CUT));
    }
    // Outside the player check, so slow motion is updated even when there is no player.
    ApplySlowMotion(StoredUpgradeLevel(SlashUpgrade::SLOW_TIME));
}

} // namespace game
