#include "idlearcade/zones/ZoneStates.h"

#include "idlearcade/zones/IZone.h"
#include "idlearcade/zones/ZoneDisplay.h"
#include "idlearcade/zones/ZoneUnlockUI.h"

#include "engine/core/SceneObject.h"

namespace Tarvix::Tech
{
namespace
{
template <class C>
void ShowIfSet(const engine::Weak<C>& component, bool shown)
{
    if (C* c = component.Get())
        c->GetSceneObject().SetActive(shown);
}
} // namespace

void IZoneState::OnStateEnter()
{
    IState::OnStateEnter();
    zone = SO<IZone>();
}

void IZoneHidden::OnStateEnter()
{
    IZoneState::OnStateEnter();
    ShowIfSet(zone->ZoneDisplay, false);
    ShowIfSet(zone->ZoneUnlockUI, false);
    zone->OnHidden();
}

void IZoneAvailable::OnStateEnter()
{
    IZoneState::OnStateEnter();
    ShowIfSet(zone->ZoneDisplay, true);
    ShowIfSet(zone->ZoneUnlockUI, false);
    zone->OnAvailable();
}

void IZoneAvailableForUnlock::OnStateEnter()
{
    IZoneState::OnStateEnter();
    if (Tarvix::Tech::ZoneUnlockUI* board = zone->ZoneUnlockUI.Get())
        board->Init(*zone);
    ShowIfSet(zone->ZoneDisplay, false);
    ShowIfSet(zone->ZoneUnlockUI, true);
    zone->OnAvailableForUnlock();
    zone->BeginPaymentIfMainPlayerInside();
}

void IZoneUnlock::OnStateEnter()
{
    IZoneState::OnStateEnter();
    // The content shows as it pops in; the usable state (next late step) keeps it shown.
    ShowIfSet(zone->ZoneDisplay, true);
    ShowIfSet(zone->ZoneUnlockUI, false);
    if (Tarvix::Tech::ZoneDisplay* display = zone->ZoneDisplay.Get())
        display->OnUnlocked();
    // Only a hidden zone goes on sale: one already bought (or on sale) through another chain stays so.
    for (const engine::Weak<IZone>& chained : zone->ChainedZones)
        if (IZone* next = chained.Get(); next && next->IsInState<IZoneHidden>())
            next->MarkAvailableForUnlock();
    zone->OnUnlock();
}

void IZoneUnlock::OnLateUpdate()
{
    zone->MarkAvailable();
}

} // namespace Tarvix::Tech
