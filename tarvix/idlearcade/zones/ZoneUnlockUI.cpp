/*
 * Turns the player's time in a zone into payment for it. Init ties the board to a zone and loads
 * what is still owed, InteractionBegin fixes the step size and starts the clock, and Update then
 * drains one step a frame once the delay has passed, until nothing is owed and the zone is told to
 * unlock. Init has to come before InteractionBegin, because the step is worked out from the
 * remaining price and the wallet that Init sets up.
 */
#include "idlearcade/zones/ZoneUnlockUI.h"

#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "idlearcade/zones/IZone.h"
#include "idlearcade/zones/ZoneStates.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Tarvix::Tech
{
namespace
{
constexpr float BOARD_TWEEN_SECONDS = 0.3f;
constexpr float BOARD_GROWN_SCALE = 1.25f;
} // namespace

std::string ZoneUnlockUI::DBKey() const
{
    // The final number is always 1: a zone id's remaining price is shared by every world.
    const IZone* zone = m_Zone.Get();
    return "ZONE_UNLOCK_UI_KEY_" + (zone ? zone->UniqueZoneId : std::string()) + "_1";
}

void ZoneUnlockUI::Init(IZone& zone)
{
    // Bound before the price is loaded, because DBKey builds its key from this zone's id.
    m_Zone = engine::WeakOf(&zone);
    if (TarvixSDK* sdk = TarvixSDK::Instance())
    {
        m_DBManager = engine::WeakOf(sdk->GetManager<DBManager>());
        m_CurrencyManager = engine::WeakOf(sdk->GetManager<CurrencyManager>());
    }
    m_RemainingCoinValue = BaseUnlockValue;
    // With nothing stored the full price is owed. A negative stored value counts as 0, which
    // Update takes as paid in full.
    if (DBManager* db = m_DBManager.Get())
        m_RemainingCoinValue = std::max(0, GetPayload<int>(*db, DBKey(), BaseUnlockValue));
    // A scale read in mid-tween would be an in-between size, so the rest size is taken only when
    // no tween is active.
    if (!m_ScaleTween.IsActive())
        m_StartingScale = GetTransform().LocalScale();
    WriteText();
}

void ZoneUnlockUI::InteractionBegin()
{
    TweenScale(BOARD_GROWN_SCALE, engine::Ease::OutBack);
    const CurrencyManager* wallet = m_CurrencyManager.Get();
    m_AvailableCoins =
        wallet && wallet->IsInitialised() ? wallet->GetCurrencyCount(Bindings::Currency::Coin) : 0;
    const int steps = std::max(1, m_CoinReductionStepCount);
    // Fixed once per visit, so the price falls at an even pace. With 100 owed, 20 steps and 60
    // coins the step is min(5, 60) = 5; with 12 owed, 12 / 20 gives 0, which is raised to 1 so
    // that the drain still moves.
    m_CoinReductionValue = std::max(1, std::min(m_RemainingCoinValue / steps, m_AvailableCoins));
    m_InteractionTime = engine::Time::Now();
    m_IsInteractionOngoing = true;
}

void ZoneUnlockUI::InteractionExit()
{
    // An exit with no interaction under way must not play the shrink.
    if (!m_IsInteractionOngoing)
        return;
    m_IsInteractionOngoing = false;
    TweenScale(1.0f, engine::Ease::InBack);
}

void ZoneUnlockUI::Update()
{
    // Paid in full but still for sale: the game stopped between the last coin and the zone's
    // record being written. What is paid for is bought.
    if (IZone* zone = m_Zone.Get();
        zone && m_RemainingCoinValue == 0 && zone->IsInState<IZoneAvailableForUnlock>())
    {
        zone->MarkUnlock();
        return;
    }
    if (!m_IsInteractionOngoing || engine::Time::Now() - m_InteractionTime <= m_InteractionStartDelay)
        return;
    IZone* zone = m_Zone.Get();
    CurrencyManager* wallet = m_CurrencyManager.Get();
    if (!zone || !zone->IsInState<IZoneAvailableForUnlock>() || !wallet || !wallet->IsInitialised())
        return;
    // The live balance: coins credited elsewhere during the drain are kept.
    m_AvailableCoins = wallet->GetCurrencyCount(Bindings::Currency::Coin);
    if (m_AvailableCoins < 1 || m_RemainingCoinValue < 1)
        return;
    DrainOneStep();
}

void ZoneUnlockUI::DrainOneStep()
{
    // A step of 5 with 3 still owed takes 3, so the price lands on exactly 0 and the test for
    // unlocking can be an equality. Update calls this only when both the balance and the price are
    // at least 1, so the step is at least 1 too.
    const int step = std::min({m_CoinReductionValue, m_AvailableCoins, m_RemainingCoinValue});
    m_RemainingCoinValue -= step;
    m_AvailableCoins -= step;
    if (DBManager* db = m_DBManager.Get())
        SetPayload<int>(*db, DBKey(), m_RemainingCoinValue);
    // Used without a null check because Update has just made sure the wallet is there.
    m_CurrencyManager->ReduceCurrencyCountBy(Bindings::Currency::Coin, step);
    WriteText();
    if (m_RemainingCoinValue == 0)
        if (IZone* zone = m_Zone.Get())
            zone->MarkUnlock();
}

void ZoneUnlockUI::WriteText()
{
    if (engine::Text* text = CoinText.Get())
        text->text = std::to_string(m_RemainingCoinValue);
}

void ZoneUnlockUI::TweenScale(float factor, engine::Ease ease)
{
    // The old tween goes first, or two of them would write the same scale. The target is a
    // multiple of the rest size and not of the current scale, so a grow cut short still shrinks
    // back to the right size.
    m_ScaleTween.Kill();
    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    m_ScaleTween = tweens.Scale(GetTransform(), m_StartingScale * factor, BOARD_TWEEN_SECONDS)
                       .SetEase(ease)
                       .SetLink(engine::WeakOf(this));
}

} // namespace Tarvix::Tech
