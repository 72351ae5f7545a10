#pragma once
// The camera brain: each LateUpdate it picks the live virtual camera (highest priority, the most
// recently enabled among equals), blends from the pose shown so far to the new camera's pose over
// the blend time, adds the shake of a CameraShake on its own object, and writes the result to the
// output object's Transform (the main camera's object). The rendering camera reads that Transform;
// the field of view goes to `fieldOfViewSink` (and FieldOfView()).
//
// A blend starts from a frozen copy of what was on screen, so switching off the previous camera's
// object (the usual way to switch) never makes the picture jump; it ends exactly on the new pose.
// With no live virtual camera the output keeps its last pose.
#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraPose.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <functional>

namespace engine
{

class SceneObject;
class VirtualCamera;

class CameraBrain : public Component
{
public:
    Weak<SceneObject> output; // none (or gone): the brain's own object
    CameraBlend defaultBlend;
    bool useUnscaledTime = false; // true: blends and shakes run on while the game is paused
    std::function<void(float)> fieldOfViewSink;

    // After every other LateUpdate, so followed targets have settled.
    int ExecutionOrder() const override { return 1000; }
    void LateUpdate() override;

    VirtualCamera* ActiveCamera() const { return m_Active.Get(); }
    bool IsBlending() const { return m_Blending; }
    // 0 … 1 through the current blend; 1 when not blending.
    float BlendFraction() const;
    // What was written last, shake included.
    const CameraPose& Pose() const { return m_Written; }
    float FieldOfView() const { return m_Written.fieldOfView; }
    bool HasPose() const { return m_HasPose; }

private:
    static VirtualCamera* PickLive(const World& world);
    void BeginBlend(const VirtualCamera& next);

    Weak<VirtualCamera> m_Active;
    CameraPose m_Shown;   // blended pose without shake: where the next blend starts
    CameraPose m_Written; // m_Shown plus shake
    bool m_HasPose = false;

    bool m_Blending = false;
    CameraPose m_BlendFrom;
    CameraBlendStyle m_BlendStyle = CameraBlendStyle::Linear;
    double m_BlendDuration = 0.0;
    double m_BlendElapsed = 0.0;
};

} // namespace engine
