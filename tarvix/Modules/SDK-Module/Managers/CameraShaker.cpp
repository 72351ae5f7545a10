#include "Modules/SDK-Module/Managers/CameraShaker.h"

#include "engine/camera/CameraShake.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"

namespace Tarvix::Tech
{

bool CameraShaker::IsShaking() const
{
    std::lock_guard<std::mutex> guard(syncLock);
    return RunningShake();
}

bool CameraShaker::RunningShake() const
{
    if (engine::CameraShake* brainShake = m_BrainShake.Get())
        if (brainShake->IsShaking())
            return true;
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
    if (RunningShake())
        return;
    // A camera driven by a camera brain is moved by the brain every frame: the shake goes through
    // the brain's own shake, which it adds on top of the pose.
    if (auto* brainShake = cameraObject->GetComponent<engine::CameraShake>())
    {
        m_BrainShake = engine::WeakOf(brainShake);
        const float frequency = duration > 0.0f ? static_cast<float>(vibrato) / duration : 0.0f;
        brainShake->Impulse(strength, frequency, duration);
        return;
    }
    engine::ShakeOptions options;
    options.vibrato = vibrato;
    options.randomness = 0.0f;
    options.fadeOut = true;
    shakeTween =
        engine::Tweens(GetWorld()).ShakePosition(camera->GetTransform(), duration, strength, options);
}

} // namespace Tarvix::Tech
