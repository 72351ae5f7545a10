#pragma once
// The end-of-level multiplier: a needle swings over four sectors, each worth a multiplier of the
// level's base reward. The multiplier button stops the needle and offers a rewarded ad on
// "End_Level_Winnings": watched to the end, the base reward times the picked multiplier is
// credited; closed early, failed or not available, the base reward is. "NO THANKS" stops the
// needle and credits the base reward. Whatever the ad does, coins are credited exactly once per
// showing, through the currency manager, before the coins fly (60 for a multiplied reward, 40 for
// the base one); OnRewardCredited then tells the screen that the round is over.
//
// The needle's angle a = 360 - (its angle about the view axis, in 0 … 360) runs from 1 to 179 over
// a swing. The active zone is the first whose angleToZone is at least a (the last one otherwise).
//
// The meter sits on a screen that is shown again at every won level, so each showing starts a
// new round: needle back at rest and swinging, buttons live, nothing credited yet. The multiplier
// button is live only while a rewarded ad is ready. The lit sector stays lit after the needle
// stops; once the reward is credited the coin value shows what was paid.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ListenerList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace engine
{
class Button;
class SceneObject;
class Text;
} // namespace engine

namespace Tarvix::Tech
{

class AdsManager;
class CoinCollectEffect;
class CurrencyManager;

struct Zone
{
    int multiplier = 1;
    engine::Weak<engine::Text> text;
    int angleToZone = 0; // degrees: the sector's upper bound
};

class MultiplierMeter : public engine::Component
{
public:
    static constexpr const char* PLACEMENT = "End_Level_Winnings";
    static constexpr int COINS_FOR_MULTIPLIED = 60;
    static constexpr int COINS_FOR_BASE = 40;

    // The sector for a needle angle a (see above); needs at least four zones.
    static int ZoneFor(const std::vector<Zone>& zones, float a);
    // a for a needle turned `eulerZ` degrees about the view axis.
    static float NeedleAngle(float eulerZ);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void CollectMultiplier();
    void NoThanks();
    void Stop();
    void DisableButtons();
    int GetActiveMultipier() const;
    void SetActiveZoneTextColorToGreen(int zone);

    int ActiveZone() const { return activeZone; }
    bool IsStopped() const { return m_Stop; }
    bool WasUserRewarded() const { return m_WasUserRewarded; }
    // The coins credited this showing and the multiplier they were credited at (1: the base
    // reward); 0 and 0 until the round is over.
    int CreditedCoins() const { return m_CreditedCoins; }
    int CreditedMultiplier() const { return m_CreditedMultiplier; }
    bool IsRewardCredited() const { return m_CreditedMultiplier != 0; }

    engine::ListenerList<> OnRewardCredited;

    // Editor-set.
    engine::Weak<engine::SceneObject> transform_Pointer;
    float m_ForwardTime = 1.0f;
    float m_BackwardTime = 1.0f;
    engine::Ease m_ForwardEase = engine::Ease::InOutSine;
    engine::Ease m_BackwardEase = engine::Ease::InOutSine;
    std::vector<Zone> zones;
    engine::Weak<engine::Text> m_MultiplierText;
    engine::Weak<engine::Text> m_CoinValue;
    engine::Weak<engine::Text> m_ActualCoinsValue;
    engine::Weak<CoinCollectEffect> m_CoinCollectEffect;
    engine::Weak<engine::Button> m_MultiplierButton;
    engine::Weak<engine::Button> m_NoThanksButton;
    int coinsEarnedInLevel = 0; // the base reward, set by the game before the screen shows

private:
    void SwingForward();
    void SwingBackward();
    void OnAdReward();
    void OnAdClosed();
    void Credit(int multiplier, int flyingCoins);

    int activeZone = 0;
    engine::Tween pointerTween;
    int pickedMultiplier = 2;
    bool m_Stop = false;
    bool m_WasUserRewarded = false;
    bool m_Chosen = false;
    int m_CreditedCoins = 0;
    int m_CreditedMultiplier = 0;
    engine::Weak<CurrencyManager> m_CurrencyManager;
    engine::Weak<AdsManager> m_AdsManager;
};

} // namespace Tarvix::Tech
