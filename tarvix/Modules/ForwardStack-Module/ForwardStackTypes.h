#pragma once
// The forward-stack module's obstacle types by name.
// Called by RegisterSdkTypes (TarvixTypes.h); a program may call it alone. Again does nothing.

namespace Tarvix::Tech
{

void RegisterForwardStackTypes();

} // namespace Tarvix::Tech
