#pragma once
// The steps both brains' states share: begin lasts until the next frame, and in progress ends when
// the exit handler says so.
#include <typeinfo>

namespace Tarvix::Tech::IS
{

class InteractionZone;

// The frame a state was entered in.
long CurrentFrame(const InteractionZone& zone);
// In a begin state's OnUpdate: moves on to `inProgress` once a frame has passed since `enteredFrame`.
void AdvanceAfterFrame(InteractionZone& zone, long enteredFrame, const std::type_info& inProgress);
// In an in-progress state's OnLateUpdate: moves on to `end` when the zone's exit handler says so.
void EndWhenExitHandlerSays(InteractionZone& zone, const std::type_info& end);

} // namespace Tarvix::Tech::IS
