#pragma once
// The states of a zone with an overlap brain (OverlapBasedInteractionZoneBrain.h). Each takes the
// zone's brain on entry (empty when the zone's brain is of the other kind).
#include "interaction/IZStates.h"

#include "engine/core/Handle.h"

namespace Tarvix::Tech::IS
{

class InteractionZone;
class OverlapBasedInteractionZoneBrain;

// Shared by the four: the typed brain and the owning zone.
class OverlapBasedIZBState
{
protected:
    void TakeBrain(const IState& state);
    InteractionZone* m_Zone = nullptr;
    engine::Weak<OverlapBasedInteractionZoneBrain> m_InteractionBrain;
};

class OverlapBasedIZBIdle : public IZIdle, protected OverlapBasedIZBState
{
public:
    void OnStateEnter() override;
    void OnFixedUpdate() override;
};

class OverlapBasedIZBInteractionBegin : public IZInteractionBegin, protected OverlapBasedIZBState
{
public:
    void OnStateEnter() override;
    void OnUpdate() override;

private:
    long m_EnteredFrame = 0;
};

class OverlapBasedIZBInteractionInProgress : public IZInteractionInProgress, protected OverlapBasedIZBState
{
public:
    void OnStateEnter() override;
    void OnLateUpdate() override;
};

class OverlapBasedIZBInteractionEnd : public IZInteractionEnd, protected OverlapBasedIZBState
{
public:
    void OnStateEnter() override;
};

} // namespace Tarvix::Tech::IS
