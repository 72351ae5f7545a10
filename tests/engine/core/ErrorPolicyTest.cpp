/*
 * Checks the two ways the engine reports trouble: Result and Status hand a failure back to the
 * caller as text, while TARVIX_ASSERT calls a replaceable handler whose default ends the process.
 */
#include "engine/core/Assert.h"
#include "engine/core/Result.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// Globals, since RecordAssert is a free function with nowhere else to keep its count.
int g_AssertsSeen = 0;
std::string g_LastAssertMessage;

void RecordAssert(const engine::AssertInfo& info)
{
    ++g_AssertsSeen;
    g_LastAssertMessage = std::string(info.message);
}

engine::Result<int> ParseDigit(char c)
{
    if (c < '0' || c > '9')
        return engine::Result<int>::Failure(std::string("not a digit: '") + c + "'");
    return engine::Result<int>::Success(c - '0');
}
} // namespace

TEST(ErrorPolicy, ResultCarriesValueOrErrorText)
{
    auto good = ParseDigit('7');
    ASSERT_TRUE(good.Ok());
    EXPECT_EQ(good.Value(), 7);
    EXPECT_TRUE(good.Error().empty());

    auto bad = ParseDigit('x');
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.Error(), "not a digit: 'x'");
    EXPECT_EQ(bad.ValueOr(-1), -1);

    // Turns the failure into one of another value type; the error text has to survive unchanged.
    engine::Status carried = bad.As<void>();
    EXPECT_FALSE(carried.Ok());
    EXPECT_EQ(carried.Error(), bad.Error());
    EXPECT_TRUE(engine::Status::Success().Ok());
}

TEST(ErrorPolicy, AssertCallsTheInstalledHandlerOnlyOnFailure)
{
    g_AssertsSeen = 0;
    // The handler is shared state, so the old one is kept and put back at the end.
    engine::AssertHandler previous = engine::SetAssertHandler(&RecordAssert);
    TARVIX_ASSERT(1 + 1 == 2, "arithmetic holds");
    EXPECT_EQ(g_AssertsSeen, 0);
    // RecordAssert returns, so the test runs on past the failed assertion.
    TARVIX_ASSERT(g_AssertsSeen == 99, "the count is wrong");
    EXPECT_EQ(g_AssertsSeen, 1);
    EXPECT_EQ(g_LastAssertMessage, "the count is wrong");
    engine::SetAssertHandler(previous);
}

TEST(ErrorPolicyDeathTest, DefaultAssertHandlerAborts)
{
    // Runs in a child process, so the abort does not end the test program.
    EXPECT_DEATH(TARVIX_ASSERT(false, "must stop here"), "must stop here");
}
