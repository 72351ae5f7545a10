#pragma once
// Shakes the position of a camera, one shake at a time: a call while a shake runs is ignored.
// A camera whose object carries a CameraShake (one a camera brain moves) is shaken through it.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

#include <mutex>

namespace engine
{
class CameraShake;
class SceneObject;
} // namespace engine

namespace Tarvix::Tech
{

class CameraShaker : public engine::Component
{
public:
    // Shakes the transform of the camera on `cameraObject` (randomness 0, fading out) unless a shake
    // is running. An object without a camera is skipped with a warning.
    void shake(engine::SceneObject* cameraObject, float duration, float strength, int vibrato);

    bool IsShaking() const;

private:
    bool RunningShake() const;

    engine::Tween shakeTween;
    engine::Weak<engine::CameraShake> m_BrainShake; // the last brain shake started
    mutable std::mutex syncLock;                    // makes the check-and-start of a shake one step
};

} // namespace Tarvix::Tech
