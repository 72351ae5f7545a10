#include "game/ui/GreyWorldOnLoss.h"

#include "Modules/SDK-Module/Managers/GrayscaleScript.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace game
{

void GreyWorldOnLoss::OnEnable()
{
    // The screen outlives the scenes: the camera of the level just lost is the one to grey.
    engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (!camera)
        return;
    auto* effect = camera->GetSceneObject().GetComponent<Tarvix::Tech::GrayscaleScript>();
    if (!effect)
        effect = camera->GetSceneObject().AddComponent<Tarvix::Tech::GrayscaleScript>();
    effect->SetEnabled(true);
    m_Effect = engine::WeakOf(effect);
}

void GreyWorldOnLoss::OnDisable()
{
    if (Tarvix::Tech::GrayscaleScript* effect = m_Effect.Get())
        effect->SetEnabled(false);
    m_Effect = {};
}

} // namespace game
