#pragma once
// The idle-arcade module's types by name: interaction areas and blueprint markers.
// Called by RegisterSdkTypes (TarvixTypes.h); a program may call it alone. Again does nothing.

namespace Tarvix::Tech
{

void RegisterIdleArcadeTypes();

} // namespace Tarvix::Tech
