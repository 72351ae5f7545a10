#pragma once
// Programmer mistakes and broken invariants: TARVIX_ASSERT(condition, message). The handler is
// replaceable (tests install one that records or throws); the default logs the file, line, condition and
// message at error level and aborts. Checked in every build type: a broken invariant in a release build is
// still a bug we want to hear about, not undefined behaviour. Expected failures return engine::Result.
#include <string_view>

namespace engine
{

struct AssertInfo
{
    std::string_view condition;
    std::string_view message;
    std::string_view file;
    int line = 0;
};

using AssertHandler = void (*)(const AssertInfo& info);

// Returns the previous handler. Passing nullptr restores the default.
AssertHandler SetAssertHandler(AssertHandler handler);

// Called by TARVIX_ASSERT on failure. When the handler returns, execution goes on after the assert.
void AssertFailed(const AssertInfo& info);

} // namespace engine

#define TARVIX_ASSERT(condition, message)                                                                    \
    do                                                                                                       \
    {                                                                                                        \
        if (!(condition)) [[unlikely]]                                                                       \
            ::engine::AssertFailed(::engine::AssertInfo{#condition, (message), __FILE__, __LINE__});         \
    } while (false)
