#pragma once
// The player's treatment of one A/B test, reported to the analytics SDK as its first custom
// dimension ("SOME_AB" followed by the treatment's name: SOME_ABC, SOME_ABT3). The same treatment
// enumeration types the interstitial ad test.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "engine/core/Component.h"

#include <string>
#include <string_view>

namespace Tarvix::Tech
{

class ABTestManager : public engine::Component, public ITarvixManager
{
public:
    enum class _6Treatments
    {
        C = 0, // control
        T1 = 1,
        T2 = 2,
        T3 = 3,
        T4 = 4,
        T5 = 5,
    };

    static constexpr const char* SOME_AB_DIMENSION_PREFIX = "SOME_AB";

    void Init() override {}

    _6Treatments SomeABTest() const { return m_SomeABTest; }
    // Keeps the treatment, then sets the custom dimension (skipped without an analytics SDK).
    void SetSomeABTest(_6Treatments treatment);

    // 1 … 5 are T1 … T5; anything else is the control group.
    static _6Treatments _TreatmentFromValue(int value);
    // The forced treatment of the named test: always -1, none (no test is forced in this build).
    static int GetOverrideForABTest(const std::string& ABTest);
    static std::string_view TreatmentName(_6Treatments treatment);

private:
    _6Treatments m_SomeABTest = _6Treatments::C;
};

} // namespace Tarvix::Tech
