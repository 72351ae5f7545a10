/*
 * Routes failed asserts to one replaceable, program-wide handler.
 */
#include "engine/core/Assert.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <string>

namespace engine
{
namespace
{
void DefaultAssertHandler(const AssertInfo& info)
{
    // Logged first, because abort ends the process without returning here.
    Log::Error("Assert", std::string(info.file) + ":" + std::to_string(info.line) + ": " +
                             std::string(info.condition) + ": " + std::string(info.message));
    std::abort();
}

AssertHandler g_Handler = &DefaultAssertHandler;
} // namespace

AssertHandler SetAssertHandler(AssertHandler handler)
{
    AssertHandler previous = g_Handler;
    // Null is swapped for the default, so g_Handler is never null and AssertFailed can call it
    // unchecked.
    g_Handler = handler ? handler : &DefaultAssertHandler;
    return previous;
}

void AssertFailed(const AssertInfo& info)
{
    g_Handler(info);
}

} // namespace engine
