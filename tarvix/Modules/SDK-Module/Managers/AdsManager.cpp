/*
 * Shows one ad at a time and hands control back to the caller through stored callbacks. A show
 * request stores the callbacks and sets the showing flag, then the network's notifications arrive
 * through the listener installed by Network and finish in EndAd, which clears that state.
 * Interstitials are also held back by a wall-clock interval, which rewarded ads restart but do not
 * obey.
 */
#include "Modules/SDK-Module/Managers/AdsManager.h"

#include "engine/ads/AdNetwork.h"
#include "engine/core/WallClock.h"

#include <utility>

namespace Tarvix::Tech
{

void AdsManager::Init()
{
    // Starting the clock here means the first interstitial also waits a full interval after Init.
    ResetPacingClock();
    if (engine::IAdNetwork* network = Network(); network && !network->IsInitialized())
        network->Initialize();
}

void AdsManager::OnDestroy()
{
    // The listener's lambdas capture this, so they must be removed before the manager goes. The
    // pointer is only compared until it proves to be the current network.
    if (m_ListenedNetwork && engine::IAdNetwork::Current() == m_ListenedNetwork)
        m_ListenedNetwork->SetListener({});
    m_ListenedNetwork = nullptr;
}

engine::IAdNetwork* AdsManager::Network()
{
    engine::IAdNetwork* network = engine::IAdNetwork::Current();
    if (network && network != m_ListenedNetwork)
    {
        engine::AdNetworkListener listener;
        listener.onInitializationStart = [this] { OnInitializationStartEvent(); };
        listener.onInterstitialClosed = [this] { OnInterstitialAdClosedEvent(); };
        listener.onInterstitialShowFailed = [this] { OnInterstitialAdShowFailedEvent(); };
        listener.onRewardedGranted = [this] { OnRewardedVideoAdRewardedEvent(); };
        listener.onRewardedClosed = [this] { OnRewardedVideoAdClosedEvent(); };
        listener.onRewardedShowFailed = [this] { OnRewardedVideoAdShowFailedEvent(); };
        network->SetListener(std::move(listener));
    }
    // Also stores null, so a network that disappears and comes back between calls gets its
    // listener installed again.
    m_ListenedNetwork = network;
    return network;
}

void AdsManager::ResetPacingClock()
{
    m_LastInterstitialSecondsTimestamp = engine::WallClock::NowWholeSeconds();
}

bool AdsManager::CanShowInterstitial() const
{
    // -1 means the clock was never started, which is the state before Init.
    if (m_LastInterstitialSecondsTimestamp == -1)
        return true;
    // With a reset at second 1000 and an interval of 60, second 1059 is refused and 1060 is
    // allowed.
    return engine::WallClock::NowWholeSeconds() - m_LastInterstitialSecondsTimestamp >=
           m_InterstitialMinimumInterval;
}

void AdsManager::ShowInterstitialAdIfAvailable(Callback closeCallback)
{
    if (m_AdShowing)
    {
        if (closeCallback)
            closeCallback();
        return;
    }
    m_CloseCallback = nullptr;
    engine::IAdNetwork* network = CanShowInterstitial() ? Network() : nullptr;
    if (!network || !network->IsInterstitialReady())
    {
        if (closeCallback)
            closeCallback();
        return;
    }
    // Callback and flag are set before the show call, so a network that reports back from inside
    // it finds them and EndAd's reset is not overwritten.
    m_CloseCallback = std::move(closeCallback);
    m_AdShowing = true;
    network->ShowInterstitial(INTERSTITIAL_PLACEMENT_AFTER_60);
}

void AdsManager::ShowInterstitialWithDelay(float time, Callback closeCallback)
{
    StartRoutine(ShowInterstitialAfter(time, std::move(closeCallback)));
}

engine::Routine AdsManager::ShowInterstitialAfter(float time, Callback closeCallback)
{
    co_await engine::WaitForSeconds{time};
    // Pacing and readiness are judged now, after the delay, not when the request was made.
    ShowInterstitialAdIfAvailable(std::move(closeCallback));
}

void AdsManager::ShowRewardedAdIfAvailable(Callback rewardCallback, Callback closeCallback,
                                           const std::string& placementName)
{
    if (m_AdShowing || !IsRewardedAdReady(placementName))
    {
        if (closeCallback)
            closeCallback();
        return;
    }
    m_RewardCallback = std::move(rewardCallback);
    m_CloseCallback = std::move(closeCallback);
    m_AdShowing = true;
    // The readiness check has just found a network, so this is not null; going through Network
    // also makes sure the listener is installed before the ad starts.
    Network()->ShowRewarded(placementName);
}

bool AdsManager::IsRewardedAdReady(const std::string& placementId) const
{
    const engine::IAdNetwork* network = engine::IAdNetwork::Current();
    return network && network->IsRewardedReady(placementId);
}

void AdsManager::RegisterInterstitialABValue(ABTestManager::_6Treatments treatment, int coolDownInterval,
                                             int minLevel)
{
    m_InterstitialStrategy = treatment;
    m_InterstitialMinimumInterval = coolDownInterval;
    m_InterstitialMinimumLevel = minLevel;
}

void AdsManager::DestroyBanner()
{
    if (engine::IAdNetwork* network = Network())
        network->DestroyBanner();
}

// The callback is taken by value because the members are cleared first. It runs last, so it can
// ask for another ad without being refused as already showing or having its new callbacks wiped.
void AdsManager::EndAd(Callback callback)
{
    m_AdShowing = false;
    m_CloseCallback = nullptr;
    m_RewardCallback = nullptr;
    if (callback)
        callback();
}

void AdsManager::OnInitializationStartEvent()
{
    StartRoutine(WaitOneFrame());
}

engine::Routine AdsManager::WaitOneFrame()
{
    co_await engine::NextFrame{};
}

void AdsManager::OnInterstitialAdClosedEvent()
{
    ResetPacingClock();
    EndAd(std::move(m_CloseCallback));
}

void AdsManager::OnInterstitialAdShowFailedEvent()
{
    EndAd(std::move(m_CloseCallback));
}

void AdsManager::OnRewardedVideoAdRewardedEvent()
{
    ResetPacingClock();
    // Moved out before the call, so a repeated reward notification finds nothing. The showing flag
    // stays set until the close, so an ad requested from inside the reward is turned away through
    // its close callback.
    Callback reward = std::move(m_RewardCallback);
    m_RewardCallback = nullptr;
    if (reward)
        reward();
}

void AdsManager::OnRewardedVideoAdClosedEvent()
{
    ResetPacingClock();
    EndAd(std::move(m_CloseCallback));
}

void AdsManager::OnRewardedVideoAdShowFailedEvent()
{
    // EndAd also drops the pending reward, so a failed ad grants nothing.
    EndAd(std::move(m_CloseCallback));
}

} // namespace Tarvix::Tech
