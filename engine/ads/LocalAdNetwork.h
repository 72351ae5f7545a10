#pragma once
// The base of the ad networks that ship with the game: no network access, ads made up locally.
// It keeps what a real network keeps (fill, readiness, the ad on screen, the banner) and queues its
// notifications on the world's real-time clock: each is delivered in the Input stage of the first
// frame whose real time has reached it, so headless runs are exact and repeatable.
//
// While it lives it is the current network (IAdNetwork::Current); the previous one comes back when
// it goes. It must go before its world.
//
// Subclasses present a filled ad (Present) and end it through Deliver: the scripted network after
// set delays, the desktop's placeholder when the player closes it.
#include "engine/ads/AdFill.h"
#include "engine/ads/AdNetwork.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{

class World;

enum class AdFormat
{
    Interstitial,
    Rewarded,
};

enum class AdEvent
{
    InitializationStart,
    InterstitialClosed,
    InterstitialShowFailed,
    RewardedGranted,
    RewardedClosed,
    RewardedShowFailed,
};

const char* AdEventName(AdEvent event);

class LocalAdNetwork : public IAdNetwork
{
public:
    LocalAdNetwork(World& world, AdFill fill);
    ~LocalAdNetwork() override;
    LocalAdNetwork(const LocalAdNetwork&) = delete;
    LocalAdNetwork& operator=(const LocalAdNetwork&) = delete;

    void SetListener(AdNetworkListener listener) override { m_Listener = std::move(listener); }
    void Initialize() override;
    bool IsInitialized() const override { return m_Initialized; }
    bool IsInterstitialReady() const override;
    bool IsRewardedReady(const std::string& placement) const override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowRewarded(const std::string& placement) override;
    void ShowBanner(const std::string& placement) override;
    void DestroyBanner() override;
    bool HasBanner() const override { return m_Banner.has_value(); }

    // How every later request is answered.
    void SetFill(AdFill fill) { m_Fill = fill; }
    AdFill Fill() const { return m_Fill; }
    // How the next request only is answered (a tester forcing an outcome); then the fill again.
    void ForceNextOutcome(AdFill outcome) { m_Forced = outcome; }
    AdFill NextOutcome() const { return m_Forced.value_or(m_Fill); }

    bool IsShowing() const { return m_Showing.has_value(); }

    struct Request
    {
        AdFormat format;
        std::string placement;
        AdFill outcome;
    };
    // Every show request so far, in order (tools and tests read it).
    const std::vector<Request>& Requests() const { return m_Requests; }
    // Notifications queued and not delivered yet.
    std::size_t PendingCount() const { return m_Pending.size(); }

protected:
    struct Shown
    {
        AdFormat format;
        std::string placement;
    };
    // A filled ad is now on screen; it must end with a closed notification.
    virtual void Present(const Shown& ad) = 0;
    virtual void OnBannerChanged() {}
    // Real seconds until a request that cannot be shown is reported failed.
    virtual double FailureDelay() const { return 0.0; }

    // Queues `event` for `afterSeconds` of real time from now. A closed one ends the ad on screen
    // when it is delivered.
    void Deliver(AdEvent event, double afterSeconds = 0.0);
    // The ad on screen, if any.
    const std::optional<Shown>& Showing() const { return m_Showing; }
    const std::optional<std::string>& Banner() const { return m_Banner; }
    World& GetWorld() const { return m_World; }
    double RealNow() const;

private:
    void Show(AdFormat format, const std::string& placement);
    void DeliverDue();
    void Notify(AdEvent event);
    bool HasAdFor(AdFormat format) const;

    struct Pending
    {
        double due;
        long sequence;
        AdEvent event;
    };

    World& m_World;
    IAdNetwork* m_Previous = nullptr;
    int m_Hook = 0;
    AdNetworkListener m_Listener;
    AdFill m_Fill;
    std::optional<AdFill> m_Forced;
    bool m_Initialized = false;
    std::optional<Shown> m_Showing;
    std::optional<std::string> m_Banner;
    std::vector<Pending> m_Pending;
    long m_Sequence = 0;
    std::vector<Request> m_Requests;
};

} // namespace engine
