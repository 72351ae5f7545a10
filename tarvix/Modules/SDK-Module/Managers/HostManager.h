#pragma once
// Lookup of a manager on the persistent host for components that may run without one (tests, tools,
// a scene opened on its own): unlike TarvixSDK::Instance(), it never creates a host.
#include "Modules/SDK-Module/TarvixSDK.h"

namespace Tarvix::Tech
{

// The host's manager of exactly type T, or null when there is no host or no such manager.
template <class T>
T* FindHostManager()
{
    if (!TarvixSDK::HasInstance())
        return nullptr;
    return TarvixSDK::Instance()->GetManager<T>();
}

} // namespace Tarvix::Tech
