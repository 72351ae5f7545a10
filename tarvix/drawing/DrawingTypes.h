#pragma once
// The drawing module's types by name.
// Called by RegisterSdkTypes (TarvixTypes.h); a program may call it alone. Again does nothing.

namespace Tarvix::Tech
{

void RegisterDrawingTypes();

} // namespace Tarvix::Tech
