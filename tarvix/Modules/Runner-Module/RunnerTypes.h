#pragma once
// The runner module's component types and the runner's states, by name, so configuration assets
// can name them. Called by RegisterSdkTypes (TarvixTypes.h); a program may call it alone. Again does
// nothing. The runner copies its states at creation: register before the first runner is made.

namespace Tarvix::Tech
{

void RegisterRunnerTypes();

} // namespace Tarvix::Tech
