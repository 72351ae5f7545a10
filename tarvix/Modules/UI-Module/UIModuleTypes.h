#pragma once
// The UI module's types by name: the screen manager, canvases and panels.
// Called by RegisterSdkTypes (TarvixTypes.h); a program may call it alone. Again does nothing.

namespace Tarvix::Tech
{

void RegisterUIModuleTypes();

} // namespace Tarvix::Tech
