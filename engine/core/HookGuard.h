#pragma once
// The boundary between the engine and the code it calls back: component hooks, listeners and routines.
// An exception thrown there stops at the boundary and is logged once, naming who threw it; the caller goes
// on with the next hook or listener, so one bad object never stops the game.
#include <string_view>

namespace engine
{

class Component;

// Call from a catch block only. Logs "<object> (<component type>) threw in <hook>: <message>".
void ReportHookException(const Component& component, std::string_view hook) noexcept;
// Call from a catch block only. Logs "a listener of <source> threw: <message>".
void ReportListenerException(std::string_view source) noexcept;
// The message of the exception being handled.
std::string_view CurrentExceptionMessage() noexcept;

template <class Call>
void GuardHook(const Component& component, std::string_view hook, Call&& call) noexcept
{
    try
    {
        call();
    }
    catch (...)
    {
        ReportHookException(component, hook);
    }
}

template <class Call>
void GuardListener(std::string_view source, Call&& call) noexcept
{
    try
    {
        call();
    }
    catch (...)
    {
        ReportListenerException(source);
    }
}

} // namespace engine
