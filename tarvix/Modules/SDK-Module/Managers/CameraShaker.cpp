#include "Modules/SDK-Module/Managers/CameraShaker.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"

namespace Tarvix::Tech
{

bool CameraShaker::IsShaking() const
{
    std::lock_guard<std::mutex> guard(syncLock);
    return shakeTween.IsActive() && !shakeTween.IsComplete();
}

void CameraShaker::shake(engine::SceneObject* cameraObject, float duration, float strength, int vibrato)
{
    std::lock_guard<std::mutex> guard(syncLock);
    engine::Camera* camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    if (!camera)
    {
        engine::Log::Warning("CameraShaker", "shake: the object carries no camera");
        return;
    }
    if (shakeTween.IsActive() && !shakeTween.IsComplete())
        return;
    engine::ShakeOptions options;
    options.vibrato = vibrato;
    options.randomness = 0.0f;
    options.fadeOut = true;
    shakeTween =
        engine::Tweens(GetWorld()).ShakePosition(camera->GetTransform(), duration, strength, options);
}

} // namespace Tarvix::Tech
