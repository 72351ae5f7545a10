/*
 * Keeps a component's life token and enabled flag, and hands enabling and routine work to the
 * world of the object it is attached to. GetTransform, GetWorld and the routine stops go through
 * m_Object, so they need an attached component.
 */
#include "engine/core/Component.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine
{

Component::Component() : m_Token(std::make_shared<LifeToken>()) {}

Component::~Component()
{
    m_Token->alive = false;
}

Transform& Component::GetTransform() const
{
    return m_Object->GetTransform();
}

World& Component::GetWorld() const
{
    return m_Object->GetWorld();
}

bool Component::IsActiveAndEnabled() const
{
    return m_EnabledCalled;
}

void Component::SetEnabled(bool enabled)
{
    if (m_Enabled == enabled)
        return;
    m_Enabled = enabled;
    // The flag is already stored, so a change made before Awake or under an inactive object is
    // only remembered; no hook is due now.
    if (!m_Object || !m_Awoken || m_PendingDestroy || !m_Object->ActiveInHierarchy())
        return;
    if (enabled)
        GetWorld().Enable(this);
    else
        GetWorld().Disable(this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!m_EnabledCalled)
        return {}; // an inactive component cannot run routines: they would stop at once
    return GetWorld().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle)
{
    GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines()
{
    GetWorld().Routines().StopAllOf(this);
}

} // namespace engine
