#pragma once
// The SDK's own component types, by name, for host building and type pickers: each module's own
// registration call in turn (RegisterSdkModuleTypes, RegisterUIModuleTypes, ...). A program calls this
// once at start-up (again does nothing): registration is an explicit call, not a static initialiser,
// which a program linking the static library could silently leave out.

namespace Tarvix::Tech
{

void RegisterSdkTypes();

} // namespace Tarvix::Tech
