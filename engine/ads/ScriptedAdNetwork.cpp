/*
 * Plays a filled ad by queueing its closing notification, and any reward, the moment it is
 * presented.
 */
#include "engine/ads/ScriptedAdNetwork.h"

namespace engine
{

ScriptedAdNetwork::ScriptedAdNetwork(World& world, AdFill fill) : LocalAdNetwork(world, fill) {}

void ScriptedAdNetwork::Present(const Shown& ad)
{
    ScriptedAd script;
    if (!m_Script.empty())
    {
        // An interstitial uses up an entry too, although watchedToEnd only matters for a rewarded
        // ad.
        script = m_Script.front();
        m_Script.pop_front();
    }
    if (ad.format == AdFormat::Interstitial)
    {
        Deliver(AdEvent::InterstitialClosed, m_Timings.closeAfter);
        return;
    }
    if (script.watchedToEnd)
        Deliver(AdEvent::RewardedGranted, m_Timings.rewardAfter);
    Deliver(AdEvent::RewardedClosed, m_Timings.closeAfter);
}

} // namespace engine
