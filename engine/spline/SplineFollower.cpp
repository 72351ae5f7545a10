/*
 * Advances a fraction along a spline and places the object at the sample found there. Update has
 * the spline turn speed and elapsed time into a new fraction, applies the pose, and handles
 * arrival last, because the callback may end the follower's life. The m_EndReported flag, shared
 * with SetPercent, keeps a follower resting at an end from reporting it again.
 */
#include "engine/spline/SplineFollower.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine
{

void SplineFollower::SetPercent(double percent)
{
    m_Percent = std::clamp(percent, 0.0, 1.0);
    // Jumping to an end does not call back from here; the next Update that runs toward that end
    // does.
    m_EndReported = false;
    if (Spline* s = spline.Get())
        Apply(s->Evaluate(m_Percent));
}

SplineSample SplineFollower::CurrentSample() const
{
    if (const Spline* s = spline.Get())
        return s->Evaluate(m_Percent);
    SplineSample sample;
    sample.position = GetTransform().Position();
    sample.percent = m_Percent;
    return sample;
}

void SplineFollower::Update()
{
    Spline* s = spline.Get();
    if (!follow || !s)
        return;
    const float step = followSpeed * Time::DeltaTime();
    m_Percent = s->Travel(m_Percent, std::abs(step),
                          followSpeed < 0.0f ? SplineDirection::Backward : SplineDirection::Forward);
    Apply(s->Evaluate(m_Percent));

    const bool atEnd = (followSpeed > 0.0f && m_Percent >= 1.0) || (followSpeed < 0.0f && m_Percent <= 0.0);
    if (!atEnd)
    {
        if (m_Percent > 0.0 && m_Percent < 1.0)
            m_EndReported = false; // left the end: the next arrival counts again
        return;
    }
    if (m_EndReported)
        return;
    // Set before the call, so that a SetPercent inside the callback can clear it and nothing
    // touches the follower afterwards.
    m_EndReported = true;
    // A copy: the callback may replace itself or destroy this follower.
    const std::function<void()> callback = onEndReached;
    if (callback)
        callback();
}

void SplineFollower::Apply(const SplineSample& sample)
{
    Transform& transform = GetTransform();
    const glm::vec3 position =
        sample.position + sample.Right() * offset.x + sample.up * offset.y + sample.forward * offset.z;
    if (applyRotation)
        transform.SetPositionAndRotation(position, sample.Rotation());
    else
        transform.SetPosition(position);
}

} // namespace engine
