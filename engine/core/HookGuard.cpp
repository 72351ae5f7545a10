/*
 * Turns whatever exception is in flight into one log line, and lets nothing thrown on the way
 * escape.
 */
#include "engine/core/HookGuard.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

#include <exception>
#include <string>
#include <typeinfo>

namespace engine
{

std::string_view CurrentExceptionMessage() noexcept
{
    try
    {
        // Rethrows the exception being handled to find its type; with none in flight this would
        // terminate the program.
        throw;
    }
    catch (const std::exception& e)
    {
        // The view points into the exception's own text, so both reporters copy it while their
        // caller's catch block keeps the exception alive.
        return e.what();
    }
    catch (...)
    {
        return "an exception that is not a std::exception";
    }
}

void ReportHookException(const Component& component, std::string_view hook) noexcept
{
    try
    {
        std::string line = "\"" + component.GetSceneObject().Name() + "\" (" +
                           DemangledName(typeid(component)) + ") threw in " + std::string(hook) + ": " +
                           std::string(CurrentExceptionMessage());
        Log::Error("World", line);
    }
    catch (...)
    {
        // Out of memory while logging: the frame still goes on.
    }
}

void ReportListenerException(std::string_view source) noexcept
{
    // Joining the strings can itself throw, which would end the program if it left a noexcept
    // function.
    try
    {
        Log::Error("Listeners", "a listener of " + std::string(source) +
                                    " threw: " + std::string(CurrentExceptionMessage()));
    }
    catch (...)
    {
    }
}

} // namespace engine
