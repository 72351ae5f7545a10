#pragma once
// The states of a zone with a ray-cast brain (RaycastBasedInteractionZoneBrain.h). Each takes the
// zone's brain on entry (empty when the zone's brain is of the other kind).
#include "interaction/IZStates.h"

#include "engine/core/Handle.h"

namespace Tarvix::Tech::IS
{

class InteractionZone;
class RaycastBasedInteractionZoneBrain;

// Shared by the four: the typed brain and the owning zone.
class RaycastBasedIZBState
{
protected:
    void TakeBrain(const IState& state);
    InteractionZone* m_Zone = nullptr;
    engine::Weak<RaycastBasedInteractionZoneBrain> m_InteractionBrain;
};

class RaycastBasedIZBIdle : public IZIdle, protected RaycastBasedIZBState
{
public:
    void OnStateEnter() override;
    void OnFixedUpdate() override;
};

class RaycastBasedIZBInteractionBegin : public IZInteractionBegin, protected RaycastBasedIZBState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    long m_EnteredFrame = 0;
};

class RaycastBasedIZBInteractionInProgress : public IZInteractionInProgress, protected RaycastBasedIZBState
{
public:
    void OnStateEnter() override;
    void OnLateUpdate() override;
};

class RaycastBasedIZBInteractionEnd : public IZInteractionEnd, protected RaycastBasedIZBState
{
public:
    void OnStateEnter() override;
};

} // namespace Tarvix::Tech::IS
