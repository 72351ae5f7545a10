/*
 * Drives a zone whose host is noticed by overlap: idle polls the brain each physics step, begin
 * waits for a later frame and in progress asks the exit handler in late update. Each override runs
 * its IZ base step first, and the updates rely on the zone that TakeBrain cached on entry.
 */
#include "interaction/OverlapBasedIZBStates.h"

#include "interaction/InteractionZone.h"
#include "interaction/OverlapBasedInteractionZoneBrain.h"
#include "interaction/ZoneStateSteps.h"

namespace Tarvix::Tech::IS
{

void OverlapBasedIZBState::TakeBrain(const IState& state)
{
    m_Zone = state.SO<InteractionZone>();
    // A brain of another kind casts to null, which leaves the zone idle because no overlap is ever
    // tested.
    m_InteractionBrain = engine::MakeWeak(
        m_Zone ? dynamic_cast<OverlapBasedInteractionZoneBrain*>(m_Zone->InteractionBrain()) : nullptr);
}

void OverlapBasedIZBIdle::OnStateEnter()
{
    IZIdle::OnStateEnter();
    TakeBrain(*this);
}

void OverlapBasedIZBIdle::OnFixedUpdate()
{
    IZIdle::OnFixedUpdate();
    const OverlapBasedInteractionZoneBrain* brain = m_InteractionBrain.Get();
    if (m_Zone && brain && brain->HostOverlaps())
        m_Zone->ChangeState<OverlapBasedIZBInteractionBegin>();
}

void OverlapBasedIZBInteractionBegin::OnStateEnter()
{
    IZInteractionBegin::OnStateEnter();
    TakeBrain(*this);
    // Must follow TakeBrain, which sets m_Zone.
    m_EnteredFrame = m_Zone ? CurrentFrame(*m_Zone) : 0;
}

void OverlapBasedIZBInteractionBegin::OnUpdate()
{
    IZInteractionBegin::OnUpdate();
    if (m_Zone)
        AdvanceAfterFrame(*m_Zone, m_EnteredFrame, typeid(OverlapBasedIZBInteractionInProgress));
}

void OverlapBasedIZBInteractionInProgress::OnStateEnter()
{
    IZInteractionInProgress::OnStateEnter();
    TakeBrain(*this);
}

void OverlapBasedIZBInteractionInProgress::OnLateUpdate()
{
    IZInteractionInProgress::OnLateUpdate();
    if (m_Zone)
        EndWhenExitHandlerSays(*m_Zone, typeid(OverlapBasedIZBInteractionEnd));
}

void OverlapBasedIZBInteractionEnd::OnStateEnter()
{
    IZInteractionEnd::OnStateEnter();
    TakeBrain(*this);
}

} // namespace Tarvix::Tech::IS
