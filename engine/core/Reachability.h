#pragma once
// Internet reachability of the device, as the game asks for it ("is there a connection now?").
// The answer comes from a provider: the default one on the desktop reports the local network,
// unless the environment variable TARVIX_OFFLINE is 1 (to play the no-network flow by hand).
// Tests inject their own provider.
#include <functional>

namespace engine
{

enum class NetworkReachability
{
    NotReachable,
    ViaCarrier,   // mobile data
    ViaLocalArea, // Wi-Fi or cable
};

const char* NetworkReachabilityName(NetworkReachability reachability);

using ReachabilityProvider = std::function<NetworkReachability()>;

class Reachability
{
public:
    // Asks the provider now; a provider that throws counts as not reachable.
    static NetworkReachability Current();
    // Any state other than not reachable counts as connected.
    static bool IsConnected() { return Current() != NetworkReachability::NotReachable; }

    // Replaces the provider for the whole process; an empty provider restores the default.
    static void SetProvider(ReachabilityProvider provider);
    static NetworkReachability DesktopDefault();
};

// Installs a provider for its lifetime, then restores the previous one (tests).
class ScopedReachability
{
public:
    explicit ScopedReachability(ReachabilityProvider provider);
    // A fixed answer that the test can change while the scope lives.
    explicit ScopedReachability(NetworkReachability fixed);
    ~ScopedReachability();
    ScopedReachability(const ScopedReachability&) = delete;
    ScopedReachability& operator=(const ScopedReachability&) = delete;

    void Set(NetworkReachability fixed) { m_Fixed = fixed; }

private:
    ReachabilityProvider m_Previous;
    NetworkReachability m_Fixed = NetworkReachability::ViaLocalArea;
};

} // namespace engine
