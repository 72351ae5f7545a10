#pragma once
// How the camera travels from one virtual camera to the next.
namespace engine
{

enum class CameraBlendStyle
{
    Cut, // no travel
    Linear,
    EaseInOut,
    EaseIn,
    EaseOut,
};

struct CameraBlend
{
    CameraBlendStyle style = CameraBlendStyle::EaseInOut;
    float time = 1.0f; // seconds; 0 or less cuts

    bool IsCut() const { return style == CameraBlendStyle::Cut || !(time > 0.0f); }
};

// The blend weight after `fraction` (0 … 1, clamped) of the blend time: 0 at the start, 1 at the end.
float BlendWeight(CameraBlendStyle style, float fraction);

} // namespace engine
