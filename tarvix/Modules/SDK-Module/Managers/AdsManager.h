#pragma once
// The game's single entry to advertising. It paces interstitials (at most one per
// m_InterstitialMinimumInterval seconds of wall-clock time, read through engine::WallClock), keeps
// the caller's callbacks while an ad is on screen and routes the ad network's notifications back
// to them. The network is engine::IAdNetwork::Current(), looked up on every call.
//
// The pacing clock is reset by Init, by a closed interstitial, and by a rewarded ad's reward and
// its close; a failed ad leaves it alone. A clock set back makes the elapsed time negative, so no
// interstitial is allowed until the reset time plus the interval comes round again.
//
// A caller's flow always goes on through its close callback:
//   - nothing to show (pacing, no network, no ad ready): the close callback runs at once;
//   - an ad is already on screen: the new caller's close callback runs at once, and the ad on
//     screen keeps its own callbacks;
//   - otherwise it runs when the network reports the ad closed or failed.
// The callbacks belong to the one ad they were given for: the reward runs at most once, before
// the close when the network reports them in that order, and once the ad has closed or failed a
// repeated or late notification finds no callback.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "Modules/SDK-Module/Managers/ABTestManager.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine
{
class IAdNetwork;
}

namespace Tarvix::Tech
{

class AdsManager : public engine::Component, public ITarvixManager
{
public:
    using Callback = std::function<void()>;

    static constexpr const char* INTERSTITIAL_PLACEMENT_AFTER_60 = "I_After60sec";

    void Init() override;
    void OnDestroy() override;

    // Stored, and not consulted by the pacing (no interstitial in the game waits for a level).
    int InterstitialMinimumLevel() const { return m_InterstitialMinimumLevel; }
    void SetInterstitialMinimumLevel(int level) { m_InterstitialMinimumLevel = level; }
    int InterstitialMinimumInterval() const { return m_InterstitialMinimumInterval; }
    void SetInterstitialMinimumInterval(int seconds) { m_InterstitialMinimumInterval = seconds; }

    bool CanShowInterstitial() const;
    void ShowInterstitialAdIfAvailable(Callback closeCallback);
    // The same after `time` seconds of scaled game time.
    void ShowInterstitialWithDelay(float time, Callback closeCallback);
    void ShowRewardedAdIfAvailable(Callback rewardCallback, Callback closeCallback,
                                   const std::string& placementName);
    bool IsRewardedAdReady(const std::string& placementId) const;
    void RegisterInterstitialABValue(ABTestManager::_6Treatments treatment, int coolDownInterval,
                                     int minLevel);
    void DestroyBanner();

    ABTestManager::_6Treatments InterstitialStrategy() const { return m_InterstitialStrategy; }
    std::int64_t LastInterstitialSecondsTimestamp() const { return m_LastInterstitialSecondsTimestamp; }
    // An ad asked for by this manager is on screen.
    bool IsAdShowing() const { return m_AdShowing; }

private:
    // The current network, with this manager listening to it; nullptr when there is none.
    engine::IAdNetwork* Network();
    void ResetPacingClock();
    // Ends the ad on screen: its callbacks are dropped, then `callback` runs.
    void EndAd(Callback callback);
    engine::Routine ShowInterstitialAfter(float time, Callback closeCallback);
    engine::Routine WaitOneFrame();

    void OnInitializationStartEvent();
    void OnInterstitialAdClosedEvent();
    void OnInterstitialAdShowFailedEvent();
    void OnRewardedVideoAdRewardedEvent();
    void OnRewardedVideoAdClosedEvent();
    void OnRewardedVideoAdShowFailedEvent();

    int m_InterstitialMinimumLevel = 3;
    int m_InterstitialMinimumInterval = 60;
    std::int64_t m_LastInterstitialSecondsTimestamp = -1;
    Callback m_CloseCallback;
    Callback m_RewardCallback;
    ABTestManager::_6Treatments m_InterstitialStrategy = ABTestManager::_6Treatments::C;

    bool m_AdShowing = false;
    engine::IAdNetwork* m_ListenedNetwork = nullptr;
};

} // namespace Tarvix::Tech
