/*
 * Takes a zone with a ray-cast brain from idle to its end: a successful reach test in a physics
 * step starts it, a later frame moves it on, and the exit handler closes it. The states hand no
 * data to one another; on entry each fetches the zone and brain for itself, after its IZ base
 * step.
 */
#include "interaction/RaycastBasedIZBStates.h"

#include "interaction/InteractionZone.h"
#include "interaction/RaycastBasedInteractionZoneBrain.h"
#include "interaction/ZoneStateSteps.h"

namespace Tarvix::Tech::IS
{

void RaycastBasedIZBState::TakeBrain(const IState& state)
{
    m_Zone = state.SO<InteractionZone>();
    m_InteractionBrain = engine::MakeWeak(
        m_Zone ? dynamic_cast<RaycastBasedInteractionZoneBrain*>(m_Zone->InteractionBrain()) : nullptr);
}

void RaycastBasedIZBIdle::OnStateEnter()
{
    IZIdle::OnStateEnter();
    TakeBrain(*this);
}

void RaycastBasedIZBIdle::OnFixedUpdate()
{
    IZIdle::OnFixedUpdate();
    // Fetched anew each step, so a brain that has been destroyed simply stops the test.
    const RaycastBasedInteractionZoneBrain* brain = m_InteractionBrain.Get();
    if (m_Zone && brain && brain->HostWithinReach())
        m_Zone->ChangeState<RaycastBasedIZBInteractionBegin>();
}

void RaycastBasedIZBInteractionBegin::OnStateEnter()
{
    IZInteractionBegin::OnStateEnter();
    TakeBrain(*this);
    // Entered in frame 120, the state holds through 120 and moves on in 121.
    m_EnteredFrame = m_Zone ? CurrentFrame(*m_Zone) : 0;
}

void RaycastBasedIZBInteractionBegin::OnUpdate()
{
    IZInteractionBegin::OnUpdate();
    if (m_Zone)
        AdvanceAfterFrame(*m_Zone, m_EnteredFrame, typeid(RaycastBasedIZBInteractionInProgress));
}

void RaycastBasedIZBInteractionInProgress::OnStateEnter()
{
    IZInteractionInProgress::OnStateEnter();
    TakeBrain(*this);
}

void RaycastBasedIZBInteractionInProgress::OnLateUpdate()
{
    IZInteractionInProgress::OnLateUpdate();
    if (m_Zone)
        EndWhenExitHandlerSays(*m_Zone, typeid(RaycastBasedIZBInteractionEnd));
}

void RaycastBasedIZBInteractionEnd::OnStateEnter()
{
    IZInteractionEnd::OnStateEnter();
    TakeBrain(*this);
}

} // namespace Tarvix::Tech::IS
