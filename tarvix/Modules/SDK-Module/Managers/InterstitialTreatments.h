#pragma once
// The interstitial pacing of each A/B treatment: seconds between two interstitials and the level
// from which they may show. C is the control group, with the ads manager's own defaults.
#include "Modules/SDK-Module/Managers/ABTestManager.h"

namespace Tarvix::Tech
{

struct InterstitialTreatment
{
    ABTestManager::_6Treatments treatment;
    int coolDownInterval; // seconds
    int minLevel;
};

inline constexpr InterstitialTreatment INTERSTITIAL_TREATMENTS[] = {
    {ABTestManager::_6Treatments::C, 60, 3},  {ABTestManager::_6Treatments::T1, 45, 3},
    {ABTestManager::_6Treatments::T2, 30, 5}, {ABTestManager::_6Treatments::T3, 90, 3},
    {ABTestManager::_6Treatments::T4, 60, 1}, {ABTestManager::_6Treatments::T5, 120, 5},
};

} // namespace Tarvix::Tech
