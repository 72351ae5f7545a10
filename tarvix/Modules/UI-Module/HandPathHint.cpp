/*
 * Animates a hand and a trail along a polyline, over and over. Play stores the route and resets
 * the loop; LateUpdate then advances a clock, turns it into a travelled distance, and has
 * PlaceHand and DrawTrail show that distance. Both read m_Travelled, so it must be updated before
 * they are called.
 */
#include "Modules/UI-Module/HandPathHint.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Tarvix::Tech
{

void HandPathHint::Play(std::vector<glm::vec3> route)
{
    m_Route = std::move(route);
    m_Clock = 0.0f;
    m_Travelled = 0.0f;
    m_Loops = 0;
    // Shows the hand on the first point at once instead of waiting for the next LateUpdate.
    PlaceHand(0.0f);
    DrawTrail();
}

void HandPathHint::OnDisable()
{
    if (engine::LineRenderer* trail = m_Trail.Get())
        trail->ClearPoints();
}

float HandPathHint::RouteLength() const
{
    float length = 0.0f;
    for (std::size_t i = 1; i < m_Route.size(); ++i)
        length += glm::distance(m_Route[i - 1], m_Route[i]);
    return length;
}

// Walks the legs, using up the distance as it goes. With legs of 3 and 4 and a distance of 5, the
// first leg leaves 2, so the result is halfway along the second.
glm::vec3 HandPathHint::PointAt(float distance) const
{
    if (m_Route.empty())
        return GetTransform().Position();
    for (std::size_t i = 1; i < m_Route.size(); ++i)
    {
        const float leg = glm::distance(m_Route[i - 1], m_Route[i]);
        // The length test avoids dividing by zero where two neighbouring points coincide.
        if (distance <= leg && leg > 0.0f)
            return m_Route[i - 1] + (m_Route[i] - m_Route[i - 1]) * (distance / leg);
        distance -= leg;
    }
    // Distances beyond the route, including small rounding excess, end on the last point.
    return m_Route.back();
}

glm::vec3 HandPathHint::Tip() const
{
    return PointAt(m_Travelled);
}

void HandPathHint::LateUpdate()
{
    if (m_Route.empty())
        return;
    m_Clock += GetWorld().GetTime().unscaledDeltaTime;
    const float length = RouteLength();
    // A route of 16 at speed 8 slides for 2 s, so with the default waits a loop lasts 0.45 + 2 +
    // 0.7 = 3.15 s.
    const float slide = m_Speed > 0.0f ? length / m_Speed : 0.0f;
    if (m_Clock > m_PressSeconds + slide + m_RestSeconds)
    {
        m_Clock = 0.0f;
        ++m_Loops;
    }
    // The clamp makes both waits: the value is negative during the press, giving 0, and exceeds
    // the length during the rest. At speed 8 and 1.45 s the hand has covered 8 units.
    m_Travelled = std::clamp((m_Clock - m_PressSeconds) * m_Speed, 0.0f, length);
    // Pressed in while it waits at the start, lifting off as it slides.
    const float pressed = m_Clock < m_PressSeconds ? std::sin(3.14159265f * m_Clock / m_PressSeconds) : 0.0f;
    PlaceHand(pressed);
    DrawTrail();
}

void HandPathHint::PlaceHand(float pressed)
{
    engine::SceneObject* hand = m_Hand.Get();
    if (!hand)
        return;
    const glm::vec3 tip = Tip();
    engine::Transform& transform = hand->GetTransform();
    if (const engine::Camera* camera = engine::Camera::Main(GetWorld()))
    {
        const engine::Transform& eye = camera->GetTransform();
        const glm::vec3 toEye = eye.Position() - tip;
        const float distance = glm::length(toEye);
        // At most half the way to the camera, so the hand can't reach or pass it: at a distance of
        // 4 the lift is 2, not 3.
        const float lift = distance > 0.0f ? std::min(m_TowardCamera, distance * 0.5f) : 0.0f;
        const glm::quat roll = glm::angleAxis(glm::radians(m_Roll), glm::vec3(0.0f, 0.0f, 1.0f));
        transform.SetPositionAndRotation(distance > 0.0f ? tip + toEye * (lift / distance) : tip,
                                         eye.Rotation() * roll);
    }
    else
        transform.SetPosition(tip);
    // With the default depth a full press shrinks the hand to 0.8 of unit scale.
    transform.SetLocalScale(glm::vec3(1.0f - m_PressDepth * pressed));
}

void HandPathHint::DrawTrail()
{
    engine::LineRenderer* trail = m_Trail.Get();
    if (!trail)
        return;
    std::vector<glm::vec3> points;
    const glm::vec3 lift(0.0f, m_TrailLift, 0.0f);
    float left = m_Travelled;
    if (!m_Route.empty() && left > 0.0f)
    {
        points.push_back(m_Route.front() + lift);
        for (std::size_t i = 1; i < m_Route.size() && left > 0.0f; ++i)
        {
            const float leg = glm::distance(m_Route[i - 1], m_Route[i]);
            // A fully covered leg adds its end point; the leg being drawn adds an interpolated
            // point, and that is the last one.
            if (left >= leg)
                points.push_back(m_Route[i] + lift);
            else if (leg > 0.0f)
                points.push_back(m_Route[i - 1] + (m_Route[i] - m_Route[i - 1]) * (left / leg) + lift);
            left -= leg;
        }
    }
    // At the start of a loop the list is empty, which takes away the previous loop's line.
    trail->SetPoints(std::move(points));
}

} // namespace Tarvix::Tech
