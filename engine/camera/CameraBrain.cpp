/*
 * Drives the output from two poses: m_Shown, which stays free of shake, and m_Written, which may
 * carry it and goes to the transform. A change of live camera goes through BeginBlend, which
 * freezes m_Shown as the starting point. The target pose is recomputed each frame, so a moving
 * target is followed during the blend.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraShake.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine
{

namespace
{
// Frame steps are floats summed in double: a blend of 1 s at 0.1 s steps must end on the 10th.
constexpr double BLEND_END_SLACK = 1e-6;
} // namespace

VirtualCamera* CameraBrain::PickLive(const World& world)
{
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : VirtualCamera::EnabledIn(world))
    {
        // Equal priorities are settled by the higher activation sequence, so the order of the list
        // does not matter.
        if (!best || camera->priority > best->priority ||
            (camera->priority == best->priority && camera->ActivationSequence() > best->ActivationSequence()))
            best = camera;
    }
    return best;
}

void CameraBrain::BeginBlend(const VirtualCamera& next)
{
    const CameraBlend blend = next.blendIn ? *next.blendIn : defaultBlend;
    // The first camera ever shown has nothing to blend from.
    if (!m_HasPose || blend.IsCut())
    {
        m_Blending = false;
        return;
    }
    m_Blending = true;
    // m_Shown may itself be partway through an older blend; an interrupted blend carries on from
    // that point.
    m_BlendFrom = m_Shown;
    m_BlendStyle = blend.style;
    m_BlendDuration = blend.time;
    m_BlendElapsed = 0.0;
}

float CameraBrain::BlendFraction() const
{
    if (!m_Blending || m_BlendDuration <= 0.0)
        return 1.0f;
    return static_cast<float>(m_BlendElapsed / m_BlendDuration);
}

void CameraBrain::LateUpdate()
{
    const float dt = useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    VirtualCamera* live = PickLive(GetWorld());
    if (live != m_Active.Get())
    {
        m_Active = WeakOf(live);
        if (live)
            BeginBlend(*live);
        else
            m_Blending = false;
    }
    CameraShake* shake = GetSceneObject().GetComponent<CameraShake>();
    if (shake)
        shake->Advance(dt);
    if (!live)
    {
        if (!m_HasPose)
            return;
        m_Written = m_Shown; // hold the last picture, but let a shake play out and settle
    }
    else
    {
        const CameraPose target = live->ComputePose();
        if (m_Blending)
        {
            // Time also counts in the frame of the switch: a 1 s EaseInOut blend with a 0.1 s step
            // shows weight 0.028 in its first frame.
            m_BlendElapsed += dt;
            if (m_BlendElapsed + BLEND_END_SLACK >= m_BlendDuration)
                m_Blending = false;
        }
        m_Shown =
            m_Blending ? BlendPoses(m_BlendFrom, target, BlendWeight(m_BlendStyle, BlendFraction())) : target;
        m_HasPose = true;
        m_Written = m_Shown;
    }
    // The offset goes into m_Written alone. In m_Shown it would shift the start of the next blend
    // and pile up frame after frame while the last pose is held.
    if (shake)
        m_Written.position += shake->Offset();

    SceneObject* out = output.Get();
    if (!out)
        out = &GetSceneObject();
    out->GetTransform().SetPositionAndRotation(m_Written.position, m_Written.rotation);
    if (fieldOfViewSink)
        fieldOfViewSink(m_Written.fieldOfView);
}

} // namespace engine
