/*
 * Starts a routine on entry that waits, changes the material and then reports success to the
 * zone's listener.
 */
#include "interaction/Demo/TimerBasedInteractable.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvix::Tech::IS::Demo
{

void TimerBasedInteractable::HostEnterZone()
{
    StartRoutine(ReportAfterDelay());
}

engine::Routine TimerBasedInteractable::ReportAfterDelay()
{
    co_await engine::WaitForSeconds{m_HandleEventAfter};
    if (auto* renderer = GetSceneObject().GetComponent<engine::MeshRenderer>())
        renderer->sharedMaterial = m_ChangeMaterialTo;
    // The report does not depend on the renderer, so an object without one still completes.
    OnInteraction.Invoke(this, true);
}

} // namespace Tarvix::Tech::IS::Demo
