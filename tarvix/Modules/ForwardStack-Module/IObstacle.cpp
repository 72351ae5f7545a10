/*
 * Caches the host's haptic manager and plays a heavy impact through it on a hit; without a manager
 * a hit does nothing here.
 */
#include "Modules/ForwardStack-Module/IObstacle.h"

#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/HostManager.h"

namespace Tarvix::Tech
{

void IObstacle::Start()
{
    m_HapticManager = engine::WeakOf(FindHostManager<HapticManager>());
    // Set even when nothing was found, so hits don't repeat the search.
    m_LookedUpHaptics = true;
}

HapticManager* IObstacle::Haptics()
{
    if (!m_LookedUpHaptics) // hit before its first frame
        Start();
    return m_HapticManager.Get();
}

void IObstacle::HandleHitWithPlayer()
{
    if (HapticManager* haptics = Haptics())
        haptics->PlayHaptic(HapticType::HeavyImpact);
}

} // namespace Tarvix::Tech
