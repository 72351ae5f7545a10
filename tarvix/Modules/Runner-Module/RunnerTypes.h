#pragma once
// The runner module's component types and the runner's states, by name. A program that plays the
// mode calls this once at start-up (again does nothing); configuration assets can then name them.

namespace Tarvix::Tech
{

void RegisterRunnerTypes();

} // namespace Tarvix::Tech
