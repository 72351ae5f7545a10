/*
 * Swaps the shared material on entry and leaves it so on exit; an object without a mesh renderer
 * is unchanged.
 */
#include "interaction/Demo/ColorChangingInteractable.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace Tarvix::Tech::IS::Demo
{

void ColorChangingInteractable::HostEnterZone()
{
    if (auto* renderer = GetSceneObject().GetComponent<engine::MeshRenderer>())
        renderer->sharedMaterial = m_ChangeMaterialTo;
}

} // namespace Tarvix::Tech::IS::Demo
