#pragma once
// Moves its object along a spline at a speed, facing along it (a runner, a moving prop).
// It stops at the end it runs to and calls `onEndReached` once there; leaving that end and coming
// back calls it again. Going backward it still faces the spline's own forward.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/spline/Spline.h"

#include <functional>

namespace engine
{

class SplineFollower : public Component
{
public:
    Weak<Spline> spline;
    float followSpeed = 5.0f; // units per second of scaled time; negative goes backward
    bool follow = true;
    bool applyRotation = true;
    glm::vec3 offset{0.0f}; // in the sample's frame (right, up, forward)
    std::function<void()> onEndReached;

    double Percent() const { return m_Percent; }
    void SetPercent(double percent); // moves the object there at once
    SplineSample CurrentSample() const;

    void Update() override;

private:
    void Apply(const SplineSample& sample);
    double m_Percent = 0.0;
    bool m_EndReported = false;
};

} // namespace engine
