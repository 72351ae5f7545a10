/*
 * Checks that a number maps to a treatment and that setting a treatment is reported to analytics.
 * The second test makes its LoggedAnalytics the current SDK and reads the reports back from the
 * MemoryEventLog behind it. A treatment that is set is kept whether or not an SDK is current.
 */
#include "Modules/SDK-Module/Managers/ABTestManager.h"
#include "engine/analytics/LoggedAnalytics.h"
#include "engine/analytics/MemoryEventLog.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;
using T = ABTestManager::_6Treatments;

TEST(ABTestManagerTest, ValuesOutsideOneToFiveAreTheControlGroup)
{
    const std::pair<int, T> cases[] = {{0, T::C},  {6, T::C},  {-1, T::C}, {5, T::T5},
                                       {1, T::T1}, {3, T::T3}, {100, T::C}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(ABTestManager::_TreatmentFromValue(value), expected) << value;
    EXPECT_EQ(ABTestManager::GetOverrideForABTest("SOME_AB"), -1);
}

TEST(ABTestManagerTest, SettingTheTreatmentReportsItAsTheFirstCustomDimension)
{
    engine::MemoryEventLog events;
    engine::LoggedAnalytics analytics(events);
    engine::IAnalyticsSdk::SetCurrent(&analytics);
    engine::World world;
    auto* manager = world.CreateObject("ABTestManager")->AddComponent<ABTestManager>();
    manager->Init();
    EXPECT_EQ(manager->SomeABTest(), T::C);

    const std::pair<T, const char*> cases[] = {
        {T::T1, "SOME_ABT1"}, {T::C, "SOME_ABC"}, {T::T3, "SOME_ABT3"}, {T::T5, "SOME_ABT5"}};
    for (const auto& [treatment, dimension] : cases)
    {
        // Cleared each round so that the single row checked below belongs to this treatment, for
        // example T3 giving "SOME_ABT3".
        events.Clear();
        manager->SetSomeABTest(treatment);
        EXPECT_EQ(manager->SomeABTest(), treatment);
        ASSERT_EQ(events.Rows().size(), 1u);
        EXPECT_EQ(events.Rows()[0].kind, "dimension");
        EXPECT_EQ(events.Rows()[0].name, dimension);
    }

    // The analytics object is a local, so the shared pointer to it is cleared before it goes out
    // of scope.
    engine::IAnalyticsSdk::SetCurrent(nullptr);
    manager->SetSomeABTest(T::T2); // no SDK: kept, not reported
    EXPECT_EQ(manager->SomeABTest(), T::T2);
}
