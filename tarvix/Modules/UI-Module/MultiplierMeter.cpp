/*
 * Runs a reward meter: a needle swings back and forth over four zones, and the zone under it sets
 * the multiplier for the level's coins. Two tweens start each other to keep the swing going, while
 * Update turns the needle's angle into a zone, labels and button state. Either button makes the
 * one choice allowed per enable, guarded by m_Chosen. Both paths end in OnAdClosed, which pays the
 * base amount if no reward was credited and then raises OnRewardCredited.
 */
#include "Modules/UI-Module/MultiplierMeter.h"

#include "Modules/SDK-Module/Managers/AdsManager.h"
#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CoinCollectEffect.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Assert.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <climits>
#include <cmath>
#include <string>

namespace Tarvix::Tech
{
namespace
{
const glm::vec4 ZONE_WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 ZONE_GREEN{0.30f, 0.95f, 0.35f, 1.0f};

void SetText(const engine::Weak<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.Get())
        t->text = value;
}

// Written without operator+ on a literal: g++ 12 warns falsely about that form.
std::string Prefixed(const char* prefix, int number)
{
    std::string out(prefix);
    out += std::to_string(number);
    return out;
}

int Times(int base, int multiplier)
{
    // Multiplied in 64 bits and capped at the top, so 2,000,000,000 times 5 gives INT_MAX instead
    // of overflowing.
    const long long product = static_cast<long long>(base) * multiplier;
    return product > INT_MAX ? INT_MAX : static_cast<int>(product);
}
} // namespace

// The first three angles are inclusive upper limits and must ascend; whatever lies beyond them is
// zone 3. With limits 45, 90 and 135, an angle of 90 gives zone 1 and 91 gives zone 2.
int MultiplierMeter::ZoneFor(const std::vector<Zone>& zones, float a)
{
    TARVIX_ASSERT(zones.size() >= 4, "MultiplierMeter needs four zones");
    for (int i = 0; i < 3; ++i)
        if (a <= static_cast<float>(zones[i].angleToZone))
            return i;
    return 3;
}

// Turns the needle's clockwise, negative rotation into a positive angle: -45 wraps to 315 and
// gives 45. A rotation of exactly 0 gives 360, not 0, which matters to ZoneFor; the swing ends at
// -1 and so stays clear of it.
float MultiplierMeter::NeedleAngle(float eulerZ)
{
    float angle = std::fmod(eulerZ, 360.0f);
    if (angle < 0.0f)
        angle += 360.0f;
    return 360.0f - angle;
}

void MultiplierMeter::Awake()
{
    if (TarvixSDK::HasInstance())
    {
        m_AdsManager = engine::WeakOf(TarvixSDK::Instance()->GetManager<AdsManager>());
        m_CurrencyManager = engine::WeakOf(TarvixSDK::Instance()->GetManager<CurrencyManager>());
    }
    // Added in Awake, not OnEnable, so showing the meter again doesn't stack a second handler on
    // the button.
    if (engine::Button* button = m_MultiplierButton.Get())
        button->OnClick.Add([this] { CollectMultiplier(); });
    if (engine::Button* button = m_NoThanksButton.Get())
        button->OnClick.Add([this] { NoThanks(); });
}

void MultiplierMeter::OnEnable()
{
    // Clears the last showing's choice and credit, so the meter can pay out again.
    m_Stop = false;
    m_WasUserRewarded = false;
    m_Chosen = false;
    m_CreditedCoins = 0;
    m_CreditedMultiplier = 0;
    pickedMultiplier = 2;
    // coinsEarnedInLevel has to be set before the enable for this label, which isn't rewritten
    // later.
    SetText(m_ActualCoinsValue, std::to_string(coinsEarnedInLevel));
    for (const Zone& zone : zones)
        SetText(zone.text, Prefixed("X", zone.multiplier));
    if (engine::Button* button = m_NoThanksButton.Get())
        button->SetInteractable(true);
    if (engine::SceneObject* needle = transform_Pointer.Get())
        needle->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, -1.0f});
    SwingForward();
    // Fills the zone, labels and button state at once, so nothing from the last showing remains
    // visible.
    Update();
}

void MultiplierMeter::OnDisable()
{
    pointerTween.Kill();
}

void MultiplierMeter::SwingForward()
{
    engine::SceneObject* needle = transform_Pointer.Get();
    if (!needle)
        return;
    // One half of the cycle, from -1 to -179; its completion starts SwingBackward, which in turn
    // starts this again unless the meter has stopped.
    pointerTween = engine::Tweens(GetWorld())
                       .LocalRotate(needle->GetTransform(), {0.0f, 0.0f, -179.0f}, m_ForwardTime)
                       .SetEase(m_ForwardEase)
                       .SetLink(engine::WeakOf(this))
                       .OnComplete([this] { SwingBackward(); });
}

void MultiplierMeter::SwingBackward()
{
    engine::SceneObject* needle = transform_Pointer.Get();
    if (!needle || m_Stop)
        return;
    pointerTween = engine::Tweens(GetWorld())
                       .LocalRotate(needle->GetTransform(), {0.0f, 0.0f, -1.0f}, m_BackwardTime)
                       .SetEase(m_BackwardEase)
                       .SetLink(engine::WeakOf(this))
                       .OnComplete(
                           [this]
                           {
                               if (!m_Stop)
                                   SwingForward();
                           });
}

void MultiplierMeter::Update()
{
    engine::SceneObject* needle = transform_Pointer.Get();
    // Leaves before ZoneFor, which asserts that there are four zones.
    if (!needle || zones.size() < 4)
        return;
    activeZone = ZoneFor(zones, NeedleAngle(needle->GetTransform().LocalEulerAngles().z));
    SetActiveZoneTextColorToGreen(activeZone);
    SetText(m_MultiplierText, Prefixed("CLAIM X", GetActiveMultipier()));
    if (engine::Button* button = m_MultiplierButton.Get())
    {
        AdsManager* ads = m_AdsManager.Get();
        // The claim button is open only while the needle swings, nothing has been chosen and a
        // rewarded ad is ready; it is checked every frame because the ad may become ready late.
        const bool live = !m_Stop && !m_Chosen && ads && ads->IsRewardedAdReady(PLACEMENT);
        if (button->IsInteractable() != live)
            button->SetInteractable(live);
    }
}

void MultiplierMeter::SetActiveZoneTextColorToGreen(int zone)
{
    for (std::size_t i = 0; i < zones.size(); ++i)
        if (engine::Text* text = zones[i].text.Get())
            text->color = static_cast<int>(i) == zone ? ZONE_GREEN : ZONE_WHITE;
    // Once credited, the amount shown is the amount paid.
    if (IsRewardCredited())
        SetText(m_CoinValue, std::to_string(m_CreditedCoins));
    else if (zone >= 0 && zone < static_cast<int>(zones.size()))
        SetText(m_CoinValue, std::to_string(Times(coinsEarnedInLevel, zones[zone].multiplier)));
}

int MultiplierMeter::GetActiveMultipier() const
{
    // Without a valid zone the multiplier is 1, the plain amount.
    return activeZone >= 0 && activeZone < static_cast<int>(zones.size()) ? zones[activeZone].multiplier : 1;
}

void MultiplierMeter::Stop()
{
    // Set before the kill, so a swing callback that still runs finds the meter stopped.
    m_Stop = true;
    pointerTween.Kill();
}

void MultiplierMeter::DisableButtons()
{
    Stop();
    for (engine::Button* button : {m_MultiplierButton.Get(), m_NoThanksButton.Get()})
        if (button)
            button->SetInteractable(false);
}

void MultiplierMeter::CollectMultiplier()
{
    // Unlike NoThanks, this also refuses once the meter has been stopped.
    if (m_Stop || m_Chosen)
        return;
    m_Chosen = true;
    Stop();
    // Fixed now, from the zone the last Update displayed, so the reward matches the label the
    // player tapped however long the ad runs.
    pickedMultiplier = GetActiveMultipier();
    // The ad callbacks may arrive after the meter is destroyed, so they hold a weak handle and
    // then do nothing.
    engine::Weak<MultiplierMeter> self = engine::WeakOf(this);
    AdsManager* ads = m_AdsManager.Get();
    // With no ads manager the claim ends like a refusal and pays the base amount.
    if (!ads)
    {
        OnAdClosed();
        return;
    }
    ads->ShowRewardedAdIfAvailable(
        [self]
        {
            if (MultiplierMeter* meter = self.Get())
                meter->OnAdReward();
        },
        [self]
        {
            if (MultiplierMeter* meter = self.Get())
                meter->OnAdClosed();
        },
        PLACEMENT);
}

void MultiplierMeter::NoThanks()
{
    if (m_Chosen)
        return;
    m_Chosen = true;
    // Refusing shows no ad and goes straight to the common ending.
    OnAdClosed();
}

void MultiplierMeter::OnAdReward()
{
    // A repeated reward callback must not pay twice.
    if (IsRewardCredited())
        return;
    m_WasUserRewarded = true;
    Credit(pickedMultiplier, COINS_FOR_MULTIPLIED);
}

// The common ending of both choices. If OnAdReward has already paid, only the buttons and the
// event remain; if the ad closed without a reward, the coins are paid once at 1x.
void MultiplierMeter::OnAdClosed()
{
    DisableButtons();
    if (!IsRewardCredited())
        Credit(1, COINS_FOR_BASE);
    // Raised after the credit, so listeners find the balance already updated when there is a
    // currency manager.
    OnRewardCredited.Invoke();
}

void MultiplierMeter::Credit(int multiplier, int flyingCoins)
{
    m_CreditedMultiplier = multiplier;
    // With 120 coins earned and a multiplier of 3 this is 360; the coin label shows this stored
    // amount from then on.
    m_CreditedCoins = Times(coinsEarnedInLevel, multiplier);
    if (CurrencyManager* currency = m_CurrencyManager.Get())
        currency->IncrementCurrencyCountBy(Bindings::Currency::Coin, m_CreditedCoins);
    // A level that earned nothing is credited without the coin sound.
    if (m_CreditedCoins > 0)
        SoundManager::TryPlayAudio(Bindings::Sounds::Coin);
    // The number of flying coins is only for show and doesn't depend on the amount paid.
    if (CoinCollectEffect* effect = m_CoinCollectEffect.Get())
        effect->PickCoins(flyingCoins);
}

} // namespace Tarvix::Tech
