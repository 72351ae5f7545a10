/*
 * Answers whether there is a connection by calling one process-wide provider, or DesktopDefault
 * when none is set. The provider sits in a function-local static that SetProvider overwrites and
 * ScopedReachability swaps, keeping the old one to put back on destruction. Nested scopes
 * therefore have to end in the reverse order of their creation.
 */
#include "engine/core/Reachability.h"

#include "engine/core/Log.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <utility>

namespace engine
{

namespace
{
ReachabilityProvider& Provider()
{
    static ReachabilityProvider provider;
    return provider;
}

ReachabilityProvider Exchange(ReachabilityProvider next)
{
    ReachabilityProvider previous = std::move(Provider());
    Provider() = std::move(next);
    return previous;
}
} // namespace

const char* NetworkReachabilityName(NetworkReachability reachability)
{
    switch (reachability)
    {
    case NetworkReachability::NotReachable:
        return "NotReachable";
    case NetworkReachability::ViaCarrier:
        return "ViaCarrier";
    case NetworkReachability::ViaLocalArea:
        return "ViaLocalArea";
    }
    return "NotReachable";
}

NetworkReachability Reachability::DesktopDefault()
{
    // Read on every call so the variable can be flipped while a session is being debugged.
    const char* offline = std::getenv("TARVIX_OFFLINE");
    // Only the exact text "1" means offline; unset, "0" or "true" all give ViaLocalArea.
    if (offline && std::strcmp(offline, "1") == 0)
        return NetworkReachability::NotReachable;
    return NetworkReachability::ViaLocalArea;
}

NetworkReachability Reachability::Current()
{
    const ReachabilityProvider& provider = Provider();
    if (!provider)
        return DesktopDefault();
    try
    {
        return provider();
    }
    catch (const std::exception& e)
    {
        Log::Warning("Reachability", std::string("the reachability provider failed: ") + e.what() +
                                         "; reporting not reachable");
    }
    catch (...)
    {
        Log::Warning("Reachability", "the reachability provider failed; reporting not reachable");
    }
    return NetworkReachability::NotReachable;
}

void Reachability::SetProvider(ReachabilityProvider provider)
{
    Provider() = std::move(provider);
}

ScopedReachability::ScopedReachability(ReachabilityProvider provider)
    : m_Previous(Exchange(std::move(provider)))
{
}

// The lambda reads m_Fixed through `this` on each call, so a later Set changes the next answer. It
// is installed before m_Fixed gets its value, because m_Previous is declared first; Exchange only
// stores the provider and does not call it in that gap.
ScopedReachability::ScopedReachability(NetworkReachability fixed)
    : m_Previous(Exchange([this] { return m_Fixed; })), m_Fixed(fixed)
{
}

ScopedReachability::~ScopedReachability()
{
    Exchange(std::move(m_Previous));
}

} // namespace engine
