/*
 * Moves an object along a path and can turn it towards the direction of travel. Begin must run
 * first, because it builds the path from the object's position at that moment; Render then places
 * the object and calls Face. If the object is gone at either point, nothing is written.
 */
#include "engine/tween/PathTween.h"

#include "engine/core/SceneObject.h"

#include <algorithm>

namespace engine::detail
{
namespace
{
constexpr float SMALLEST_LOOK_AHEAD = 0.0001f;
}

PathTween::PathTween(Weak<SceneObject> object, std::vector<glm::vec3> waypoints, float seconds,
                     const PathOptions& options, bool local)
    : m_Object(std::move(object)), m_Waypoints(std::move(waypoints)), m_Options(options), m_Local(local)
{
    duration = seconds;
}

void PathTween::Begin()
{
    SceneObject* object = m_Object.Get();
    if (!object)
        return;
    const Transform& t = object->GetTransform();
    const glm::vec3 start = m_Local ? t.LocalPosition() : t.Position();
    std::vector<glm::vec3> points;
    points.reserve(m_Waypoints.size() + 1);
    points.push_back(start);
    // Relative waypoints are offsets from the start, not from the previous waypoint: start 1 with
    // waypoints 2 and 4 visits 3 and 5.
    for (const glm::vec3& w : m_Waypoints)
        points.push_back(relative ? start + w : w);
    m_Path.emplace(std::move(points), m_Options.type, m_Options.resolution);
}

void PathTween::Render(double time, int)
{
    SceneObject* object = m_Object.Get();
    if (!object || !m_Path)
        return;
    const double length = LoopDuration();
    const float fraction = EasedFraction(length > 0.0 ? static_cast<float>(time / length) : 1.0f);
    const glm::vec3 p = m_Path->PointAt(fraction);
    Transform& t = object->GetTransform();
    if (m_Local)
        t.SetLocalPosition(p);
    else
        t.SetPosition(p);
    // A negative look-ahead leaves the rotation alone; zero still faces along the path, using the
    // smallest distance.
    if (m_Options.lookAhead >= 0.0f)
        Face(*object, fraction, p);
}

void PathTween::Face(SceneObject& object, float fraction, const glm::vec3& at)
{
    const float ahead = std::max(m_Options.lookAhead, SMALLEST_LOOK_AHEAD);
    glm::vec3 direction = m_Path->PointAt(std::min(fraction + ahead, 1.0f)) - at;
    if (glm::length(direction) < 1e-5f) // at the end: keep facing the way the path arrives
        direction = at - m_Path->PointAt(std::max(fraction - ahead, 0.0f));
    if (glm::length(direction) < 1e-5f)
        return;
    Transform& t = object.GetTransform();
    // A local path yields directions in the parent's space, while LookAt is given a world position
    // here.
    if (m_Local && t.Parent())
        direction = t.Parent()->TransformDirection(direction);
    t.LookAt(t.Position() + direction, m_Options.up);
}

} // namespace engine::detail
