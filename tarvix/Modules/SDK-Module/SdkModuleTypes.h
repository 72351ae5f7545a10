#pragma once
// The SDK module's own types by name: the host, its store and event bus, and the service managers.
// Called by RegisterSdkTypes (TarvixTypes.h); a program may call it alone. Again does nothing.

namespace Tarvix::Tech
{

void RegisterSdkModuleTypes();

} // namespace Tarvix::Tech
