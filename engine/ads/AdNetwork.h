#pragma once
// The ad network as the game sees it: interstitial and rewarded ads by placement, their readiness,
// a banner, and six notifications. The network is an outside party: it decides whether it has an
// ad (fill), shows it over the game and reports back. Notifications arrive on the main thread,
// between frames (in the Input stage), never inside a call that asked for an ad.
#include <functional>
#include <string>

namespace engine
{

// What the network reports. A shown interstitial ends with closed or failed; a shown rewarded ad
// ends with closed or failed, and grants its reward before closing when it was watched to the end.
struct AdNetworkListener
{
    std::function<void()> onInitializationStart;
    std::function<void()> onInterstitialClosed;
    std::function<void()> onInterstitialShowFailed;
    std::function<void()> onRewardedGranted;
    std::function<void()> onRewardedClosed;
    std::function<void()> onRewardedShowFailed;
};

class IAdNetwork
{
public:
    virtual ~IAdNetwork() = default;

    // One listener at a time; an empty one stops the notifications.
    virtual void SetListener(AdNetworkListener listener) = 0;

    virtual void Initialize() = 0; // reports initialisation started
    virtual bool IsInitialized() const = 0;

    virtual bool IsInterstitialReady() const = 0;
    virtual bool IsRewardedReady(const std::string& placement) const = 0;
    // Asking while nothing is ready, or while an ad is on screen, is answered with "failed to show".
    virtual void ShowInterstitial(const std::string& placement) = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;

    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void DestroyBanner() = 0;
    virtual bool HasBanner() const = 0;

    // The process-wide network, or nullptr when there is none (no ad is ever shown then).
    static IAdNetwork* Current();
    static void SetCurrent(IAdNetwork* network); // not owned
};

} // namespace engine
