#pragma once
// Delayed actions in scaled game time for the slash-action characters. They run on the persistent
// host (Helper::ExecuteAfter) so that they outlive the state that scheduled them; without a host
// (tools, tests) they run on `fallbackOwner` instead, with a warning.
#include "engine/core/Routine.h"

#include <functional>

namespace engine
{
class Component;
}

namespace Tarvix::Tech::SlashDelay
{

engine::RoutineHandle After(engine::Component& fallbackOwner, float seconds, std::function<void()> action);
void NextFrame(engine::Component& fallbackOwner, std::function<void()> action);
void Cancel(engine::Component& fallbackOwner, engine::RoutineHandle handle);

} // namespace Tarvix::Tech::SlashDelay
