/*
 * Runs an item's flights as a pair of tweens, one for position and one for rotation. The four
 * public moves differ only in the space and arc flags they hand to Move, which stops the old pair,
 * records the target, reparents and then starts the new pair. RedirectMove bends the running
 * position tween instead of starting over.
 */
#include "idlearcade/items/Item.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

#include <vector>

namespace Tarvix::Tech::IdleArcade
{
namespace
{
const glm::vec3 UP(0.0f, 1.0f, 0.0f);
constexpr int ARC_RESOLUTION = 10;
} // namespace

// The lift is added to the midpoint, not to the higher end: from height 0 to height 2 the top lies
// at 1 + 1.5 = 2.5, only 0.5 above the destination.
ItemArc ArcBetween(const glm::vec3& from, const glm::vec3& to)
{
    return ItemArc{from, (from + to) * 0.5f + UP * Item::ARC_HEIGHT, to};
}

void Item::MoveTo(const glm::vec3& point, const glm::vec3& eulerDegrees, engine::Transform* newParent,
                  MoveCallback onComplete)
{
    Move(point, eulerDegrees, newParent, std::move(onComplete), Space::World, false);
}

void Item::MoveToWithY(const glm::vec3& point, const glm::vec3& eulerDegrees, engine::Transform* newParent,
                       MoveCallback onComplete)
{
    Move(point, eulerDegrees, newParent, std::move(onComplete), Space::World, true);
}

void Item::LocalMoveTo(const glm::vec3& point, const glm::vec3& eulerDegrees, engine::Transform* newParent,
                       MoveCallback onComplete)
{
    Move(point, eulerDegrees, newParent, std::move(onComplete), Space::Local, false);
}

void Item::LocalMoveToWithY(const glm::vec3& point, const glm::vec3& eulerDegrees,
                            engine::Transform* newParent, MoveCallback onComplete)
{
    Move(point, eulerDegrees, newParent, std::move(onComplete), Space::Local, true);
}

bool Item::RedirectMove(const glm::vec3& point)
{
    // m_Arc keeps its value after a flight ends, so it means something only while the position
    // tween is active.
    if (!m_PositionTween.IsActive() || m_Arc)
        return false;
    m_DestinationPoint = point;
    // The rotation tween is left alone, so the item still turns to the angles given when the move
    // began.
    m_PositionTween.ChangeEnd(point);
    return true;
}

void Item::StopMove()
{
    m_PositionTween.Kill();
    m_RotationTween.Kill();
}

void Item::Move(const glm::vec3& point, const glm::vec3& eulerDegrees, engine::Transform* newParent,
                MoveCallback onComplete, Space space, bool arc)
{
    StopMove();
    m_DestinationPoint = point;
    m_MoveTargetParent = newParent ? newParent->Owner().Handle() : engine::Weak<engine::SceneObject>();

    engine::Transform& transform = GetTransform();
    const bool local = space == Space::Local;
    // Must precede the tweens: a local start position is measured against the new parent. The pose
    // is kept so that the item does not jump.
    transform.SetParent(local ? newParent : nullptr, true);

    engine::TweenManager& tweens = engine::TweenManager::Of(GetWorld());
    m_Arc = arc;
    if (arc)
    {
        const glm::vec3 from = local ? transform.LocalPosition() : transform.Position();
        const ItemArc path = ArcBetween(from, point);
        engine::PathOptions options;
        options.type = engine::PathType::Linear;
        options.resolution = ARC_RESOLUTION;
        // The path sets off from where the transform stands, so the start is not listed.
        std::vector<glm::vec3> waypoints{path.top, path.end};
        m_PositionTween = local ? tweens.LocalPath(transform, std::move(waypoints), MOVE_DURATION, options)
                                : tweens.Path(transform, std::move(waypoints), MOVE_DURATION, options);
    }
    else
        m_PositionTween = local ? tweens.LocalMove(transform, point, MOVE_DURATION)
                                : tweens.Move(transform, point, MOVE_DURATION);
    m_RotationTween = local ? tweens.LocalRotate(transform, eulerDegrees, MOVE_DURATION)
                            : tweens.Rotate(transform, eulerDegrees, MOVE_DURATION);
    if (onComplete)
        m_PositionTween.OnComplete(std::move(onComplete));
}

} // namespace Tarvix::Tech::IdleArcade
