#pragma once
// Turns its object clockwise on the screen at m_RotationSpeed degrees per second of real time,
// while enabled (slow motion and pause do not slow it).
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Tarvix::Tech
{

class RotateTransform : public engine::Component
{
public:
    void OnEnable() override;
    void OnDisable() override;

    bool IsRotation() const { return m_IsRotation; }

    // Editor-set.
    float m_RotationSpeed = 10.0f;

private:
    engine::Routine Spin();
    bool m_IsRotation = false;
};

} // namespace Tarvix::Tech
