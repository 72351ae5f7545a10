/*
 * Holds the player's test treatment, passes it on to analytics, and converts treatments from
 * numbers and to names. Reporting is best effort: a missing SDK or a thrown error leaves the
 * stored treatment in force.
 */
#include "Modules/SDK-Module/Managers/ABTestManager.h"

#include "engine/analytics/AnalyticsSdk.h"
#include "engine/core/Log.h"

#include <exception>

namespace Tarvix::Tech
{

void ABTestManager::SetSomeABTest(_6Treatments treatment)
{
    m_SomeABTest = treatment;
    engine::IAnalyticsSdk* analytics = engine::IAnalyticsSdk::Current();
    if (!analytics)
        return;
    const std::string dimension = SOME_AB_DIMENSION_PREFIX + std::string(TreatmentName(treatment));
    try
    {
        analytics->SetCustomDimension01(dimension);
    }
    catch (const std::exception& e)
    {
        engine::Log::Warning("ABTestManager",
                             "the custom dimension " + dimension + " was dropped: " + e.what());
    }
}

ABTestManager::_6Treatments ABTestManager::_TreatmentFromValue(int value)
{
    // The cast relies on T1 to T5 having the values 1 to 5. The -1 that GetOverrideForABTest
    // returns would therefore become C, not "no override".
    return value >= 1 && value <= 5 ? static_cast<_6Treatments>(value) : _6Treatments::C;
}

int ABTestManager::GetOverrideForABTest(const std::string&)
{
    return -1;
}

std::string_view ABTestManager::TreatmentName(_6Treatments treatment)
{
    switch (treatment)
    {
    case _6Treatments::C:
        return "C";
    case _6Treatments::T1:
        return "T1";
    case _6Treatments::T2:
        return "T2";
    case _6Treatments::T3:
        return "T3";
    case _6Treatments::T4:
        return "T4";
    case _6Treatments::T5:
        return "T5";
    }
    return "C";
}

} // namespace Tarvix::Tech
