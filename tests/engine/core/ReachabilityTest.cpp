/*
 * Checks what Reachability::Current answers, first from the environment and then from a provider
 * installed by ScopedReachability. Both sources are process-wide state, so each test changes them
 * only through a scope object that puts the earlier state back when it ends. IsConnected is
 * checked as a yes-or-no view of the same answer.
 */
#include "engine/core/Reachability.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

namespace
{
using namespace engine;

// Restores the variable a test changes, so the rest of the suite sees the machine's own value.
class OfflineVariable
{
public:
    OfflineVariable()
    {
        // A std::string must not be built from null, so the value is copied only if there is one.
        // It has to be a copy, because a later setenv may invalidate the pointer that getenv
        // returned.
        if (const char* value = std::getenv("TARVIX_OFFLINE"))
            m_Saved = value;
        m_Had = std::getenv("TARVIX_OFFLINE") != nullptr;
    }
    ~OfflineVariable()
    {
        if (m_Had)
            ::setenv("TARVIX_OFFLINE", m_Saved.c_str(), 1);
        else
            ::unsetenv("TARVIX_OFFLINE");
    }
    void Set(const char* value)
    {
        if (value)
            ::setenv("TARVIX_OFFLINE", value, 1);
        else
            ::unsetenv("TARVIX_OFFLINE");
    }

private:
    std::string m_Saved;
    // Tells a variable that was unset from one that was set but empty; m_Saved is empty in both
    // cases.
    bool m_Had = false;
};

TEST(ReachabilityTest, TheDesktopDefaultIsOnlineUnlessTheOfflineVariableIsOne)
{
    struct Case
    {
        const char* value;
        NetworkReachability expected;
    };
    OfflineVariable variable;
    // Being set is not enough to go offline: "0" still reads as online, just as an unset variable
    // does.
    for (const Case& c :
         {Case{nullptr, NetworkReachability::ViaLocalArea}, Case{"1", NetworkReachability::NotReachable},
          Case{"0", NetworkReachability::ViaLocalArea}, Case{"", NetworkReachability::ViaLocalArea}})
    {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        variable.Set(c.value);
        EXPECT_EQ(Reachability::Current(), c.expected);
    }
}

TEST(ReachabilityTest, AnInjectedProviderAnswersUntilItsScopeEnds)
{
    OfflineVariable variable;
    // The last check runs with no provider installed and expects the online default, so the
    // machine's own setting must be out of the way.
    variable.Set(nullptr);
    {
        ScopedReachability scoped(NetworkReachability::NotReachable);
        EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
        EXPECT_FALSE(Reachability::IsConnected());
        {
            // Scopes nest. The inner provider, given as a callable instead of a fixed value, hides
            // the outer one until its block ends, and then the outer one answers again.
            ScopedReachability inner([] { return NetworkReachability::ViaCarrier; });
            EXPECT_EQ(Reachability::Current(), NetworkReachability::ViaCarrier);
        }
        EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
        // Changes the answer of the provider already installed, without opening another scope.
        scoped.Set(NetworkReachability::ViaLocalArea);
        EXPECT_TRUE(Reachability::IsConnected());
    }
    EXPECT_EQ(Reachability::Current(), NetworkReachability::ViaLocalArea);
}

TEST(ReachabilityTest, CarrierAndLocalNetworkBothCountAsConnected)
{
    struct Case
    {
        NetworkReachability state;
        bool connected;
    };
    ScopedReachability scoped(NetworkReachability::NotReachable);
    for (const Case& c :
         {Case{NetworkReachability::NotReachable, false}, Case{NetworkReachability::ViaCarrier, true},
          Case{NetworkReachability::ViaLocalArea, true}})
    {
        SCOPED_TRACE(NetworkReachabilityName(c.state));
        scoped.Set(c.state);
        EXPECT_EQ(Reachability::IsConnected(), c.connected);
    }
}

TEST(ReachabilityTest, AFailingProviderCountsAsNotReachableWithAWarning)
{
    ScopedReachability scoped([]() -> NetworkReachability { throw std::runtime_error("radio off"); });
    // Has to exist before Current is called, since the provider throws, and the warning is logged,
    // inside that call.
    LogCapture capture;
    EXPECT_EQ(Reachability::Current(), NetworkReachability::NotReachable);
    EXPECT_EQ(capture.Count(LogLevel::Warning, "radio off"), 1);
}

} // namespace
