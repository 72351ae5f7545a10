/*
 * Sets a material as the camera's image effect while the component is enabled. Start makes the
 * material, so an earlier OnEnable without one does nothing and Start applies it.
 */
#include "Modules/SDK-Module/Managers/GrayscaleScript.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace Tarvix::Tech
{

void GrayscaleScript::Start()
{
    // A material assigned beforehand is kept and _shader goes unused.
    if (!_material)
        _material = engine::MakeMaterial(_shader);
    Apply(IsActiveAndEnabled());
}

void GrayscaleScript::OnEnable()
{
    Apply(true);
}

void GrayscaleScript::OnDisable()
{
    Apply(false);
}

void GrayscaleScript::Apply(bool on)
{
    engine::Camera* camera = GetSceneObject().GetComponent<engine::Camera>();
    if (!camera || !_material)
        return;
    if (on)
        camera->imageEffect = _material;
    else if (camera->imageEffect == _material) // another effect put there since stays
        camera->imageEffect = nullptr;
}

} // namespace Tarvix::Tech
