#pragma once
// The four states of a zone (IZone.h). Each shows or hides the zone's content and price board on
// entry and calls the zone's own hook; the unlock passes on to the usable state in its next
// late-frame step, once the chained zones are on sale.
#include "states/IState.h"

#include "engine/core/Handle.h"

namespace Tarvix::Tech
{

class IZone;

class IZoneState : public IState
{
public:
    void OnStateEnter() override;

protected:
    IZone* zone = nullptr;
};

class IZoneHidden : public IZoneState
{
public:
    void OnStateEnter() override;
};

class IZoneAvailable : public IZoneState
{
public:
    void OnStateEnter() override;
};

class IZoneAvailableForUnlock : public IZoneState
{
public:
    void OnStateEnter() override;
};

class IZoneUnlock : public IZoneState
{
public:
    void OnStateEnter() override;
    void OnLateUpdate() override;
};

} // namespace Tarvix::Tech
