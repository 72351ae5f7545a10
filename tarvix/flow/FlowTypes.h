#pragma once
// The level flow's types by name: level and screen managers, the level controllers and level objects.
// Called by RegisterSdkTypes (TarvixTypes.h); a program may call it alone. Again does nothing.

namespace Tarvix::Tech
{

void RegisterFlowTypes();

} // namespace Tarvix::Tech
