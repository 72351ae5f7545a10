#pragma once
// The local ad network headless and in tests: a filled ad "plays" for set delays of real time and
// ends by itself. A rewarded ad watched to the end grants its reward, then closes; one closed early
// only closes. A request that finds no fill, or a forced failure, fails after `failAfter`.
//
//     engine::ScriptedAdNetwork ads(world, engine::AdFill::Fill);
//     ads.m_Timings.closeAfter = 2.0;
//     ads.ScriptNext({.watchedToEnd = false});   // the next rewarded ad is closed early
#include "engine/ads/LocalAdNetwork.h"

#include <deque>

namespace engine
{

struct ScriptedAdTimings
{
    double failAfter = 0.0;   // until "failed to show"
    double rewardAfter = 3.0; // a rewarded ad watched to the end: until the reward
    double closeAfter = 3.5;  // a filled ad: until "closed"
};

struct ScriptedAd
{
    bool watchedToEnd = true; // a rewarded ad: false closes it early, without a reward
};

class ScriptedAdNetwork : public LocalAdNetwork
{
public:
    ScriptedAdNetwork(World& world, AdFill fill);

    ScriptedAdTimings m_Timings;

    // How the next filled ads play, in order; after them every ad is watched to the end.
    void ScriptNext(ScriptedAd ad) { m_Script.push_back(ad); }

protected:
    void Present(const Shown& ad) override;
    double FailureDelay() const override { return m_Timings.failAfter; }

private:
    std::deque<ScriptedAd> m_Script;
};

} // namespace engine
