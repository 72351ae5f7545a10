/*
 * Plays the part of an ad network inside the process, driven by the world's frame loop. A request
 * picks an outcome at once, but its notification goes into a time-stamped queue that a hook on the
 * Input stage empties, so listeners run from that hook and not from the call that asked. The ad
 * being shown is the shared state: it makes further requests fail and readiness false until its
 * closed event is delivered.
 */
#include "engine/ads/LocalAdNetwork.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

namespace engine
{

const char* AdEventName(AdEvent event)
{
    switch (event)
    {
    case AdEvent::InitializationStart:
        return "initialisation started";
    case AdEvent::InterstitialClosed:
        return "interstitial closed";
    case AdEvent::InterstitialShowFailed:
        return "interstitial failed to show";
    case AdEvent::RewardedGranted:
        return "rewarded ad granted its reward";
    case AdEvent::RewardedClosed:
        return "rewarded ad closed";
    case AdEvent::RewardedShowFailed:
        return "rewarded ad failed to show";
    }
    return "?";
}

LocalAdNetwork::LocalAdNetwork(World& world, AdFill fill) : m_World(world), m_Fill(fill)
{
    // The network in place before is remembered so the destructor can put it back.
    m_Previous = IAdNetwork::Current();
    IAdNetwork::SetCurrent(this);
    m_Hook = m_World.AddStageHook(FrameStage::Input, [this] { DeliverDue(); });
}

LocalAdNetwork::~LocalAdNetwork()
{
    // The hook captures this object, so it must be removed before the object goes away.
    m_World.RemoveStageHook(m_Hook);
    // If another network has been installed since, it stays current.
    if (IAdNetwork::Current() == this)
        IAdNetwork::SetCurrent(m_Previous);
}

double LocalAdNetwork::RealNow() const
{
    return m_World.GetTime().unscaledTime;
}

void LocalAdNetwork::Initialize()
{
    // A repeated call queues no second notification.
    if (m_Initialized)
        return;
    m_Initialized = true;
    Deliver(AdEvent::InitializationStart);
}

bool LocalAdNetwork::HasAdFor(AdFormat) const
{
    // One ad at a time: the next one is not ready while another is on screen.
    return !m_Showing && NextOutcome() != AdFill::NoFill;
}

bool LocalAdNetwork::IsInterstitialReady() const
{
    return HasAdFor(AdFormat::Interstitial);
}

bool LocalAdNetwork::IsRewardedReady(const std::string&) const
{
    return HasAdFor(AdFormat::Rewarded);
}

void LocalAdNetwork::ShowInterstitial(const std::string& placement)
{
    Show(AdFormat::Interstitial, placement);
}

void LocalAdNetwork::ShowRewarded(const std::string& placement)
{
    Show(AdFormat::Rewarded, placement);
}

// Records the request with its outcome, then either queues a failure or presents the ad. NoFill
// and Fail end in the same failure event; they differ in readiness, which is false for NoFill.
void LocalAdNetwork::Show(AdFormat format, const std::string& placement)
{
    const AdEvent failed =
        format == AdFormat::Rewarded ? AdEvent::RewardedShowFailed : AdEvent::InterstitialShowFailed;
    if (m_Showing)
    {
        // The ad on screen keeps going; the new request alone fails (and uses up no forced outcome).
        m_Requests.push_back({format, placement, AdFill::Fail});
        Deliver(failed, FailureDelay());
        return;
    }
    // Read before the forced outcome is cleared on the next line; the other order would lose it.
    const AdFill outcome = NextOutcome();
    m_Forced.reset();
    m_Requests.push_back({format, placement, outcome});
    if (outcome != AdFill::Fill)
    {
        Deliver(failed, FailureDelay());
        return;
    }
    // Set before Present runs, so readiness is already false by then.
    m_Showing = Shown{format, placement};
    Present(*m_Showing);
}

void LocalAdNetwork::ShowBanner(const std::string& placement)
{
    m_Banner = placement;
    OnBannerChanged();
}

void LocalAdNetwork::DestroyBanner()
{
    if (!m_Banner)
        return;
    m_Banner.reset();
    OnBannerChanged();
}

// Only queues: even with no delay the event waits for DeliverDue. A request at 10.0 s with a 0.5 s
// delay falls due at 10.5 s; a negative delay counts as zero.
void LocalAdNetwork::Deliver(AdEvent event, double afterSeconds)
{
    m_Pending.push_back(Pending{RealNow() + std::max(0.0, afterSeconds), m_Sequence++, event});
}

void LocalAdNetwork::DeliverDue()
{
    const double now = RealNow();
    // Taken out first: a listener that asks for another ad queues notifications for later frames.
    std::vector<Pending> due;
    for (const Pending& p : m_Pending)
        if (p.due <= now)
            due.push_back(p);
    if (due.empty())
        return;
    m_Pending.erase(
        std::remove_if(m_Pending.begin(), m_Pending.end(), [&](const Pending& p) { return p.due <= now; }),
        m_Pending.end());
    // Events due at the same moment keep the order in which they were queued: sequence 7 runs
    // before 8. std::sort alone does not promise that for equal times.
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b)
              { return a.due != b.due ? a.due < b.due : a.sequence < b.sequence; });
    for (const Pending& p : due)
        Notify(p.event);
}

void LocalAdNetwork::Notify(AdEvent event)
{
    // Cleared before the handler runs, so a listener can ask for the next ad from its closed
    // callback. Failure events leave it set, since they may belong to a second request made while
    // the first ad is still on screen.
    if (event == AdEvent::InterstitialClosed || event == AdEvent::RewardedClosed)
        m_Showing.reset();
    const std::function<void()>* handler = nullptr;
    switch (event)
    {
    case AdEvent::InitializationStart:
        handler = &m_Listener.onInitializationStart;
        break;
    case AdEvent::InterstitialClosed:
        handler = &m_Listener.onInterstitialClosed;
        break;
    case AdEvent::InterstitialShowFailed:
        handler = &m_Listener.onInterstitialShowFailed;
        break;
    case AdEvent::RewardedGranted:
        handler = &m_Listener.onRewardedGranted;
        break;
    case AdEvent::RewardedClosed:
        handler = &m_Listener.onRewardedClosed;
        break;
    case AdEvent::RewardedShowFailed:
        handler = &m_Listener.onRewardedShowFailed;
        break;
    }
    if (!handler || !*handler)
        return;
    // A copy: the listener may replace itself while it runs.
    const std::function<void()> run = *handler;
    // A standard exception from one listener is logged here, so the remaining due events are still
    // delivered.
    try
    {
        run();
    }
    catch (const std::exception& e)
    {
        Log::Warning("Ads", std::string("a listener of \"") + AdEventName(event) + "\" failed: " + e.what());
    }
}

} // namespace engine
