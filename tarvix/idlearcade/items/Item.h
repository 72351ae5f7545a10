#pragma once
// A carriable good of the idle-arcade mode: a scene object that flies between stacks, stocks and
// characters. Every move records its destination and parent, then starts a position tween and a
// rotation tween together (0.3 s, the tween manager's default ease); the completion callback runs
// when the position tween completes.
//
//   move              parent at start        position                    rotation
//   MoveTo            none (world pose kept)  straight to a world point    world
//   MoveToWithY       none (world pose kept)  arc to a world point         world
//   LocalMoveTo       `parent` (pose kept)    straight to a local point    local
//   LocalMoveToWithY  `parent` (pose kept)    arc to a local point         local
//
// The arc runs as straight segments through the start, the midpoint raised by ARC_HEIGHT along up,
// and the destination. A new move replaces a move still in flight: the old tweens stop without their
// callback, so two moves never fight over one transform.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>

namespace engine
{
class Transform;
}

namespace Tarvix::Tech::IdleArcade
{

class Item : public engine::Component
{
public:
    enum class Type : std::int32_t
    {
        Derringer = 0,
        Pistol = 1,
        BlackMetal = 2,
        MoneyBill = 3,
        Dagger = 4,
        CarryBag = 5,
    };

    static constexpr float MOVE_DURATION = 0.3f;
    static constexpr float ARC_HEIGHT = 1.5f;

    using MoveCallback = std::function<void()>;

    virtual Type ItemType() const = 0;

    void MoveTo(const glm::vec3& point, const glm::vec3& eulerDegrees, engine::Transform* newParent,
                MoveCallback onComplete = {});
    void MoveToWithY(const glm::vec3& point, const glm::vec3& eulerDegrees, engine::Transform* newParent,
                     MoveCallback onComplete = {});
    void LocalMoveTo(const glm::vec3& point, const glm::vec3& eulerDegrees, engine::Transform* newParent,
                     MoveCallback onComplete = {});
    void LocalMoveToWithY(const glm::vec3& point, const glm::vec3& eulerDegrees, engine::Transform* newParent,
                          MoveCallback onComplete = {});

    // True while a move's position tween runs.
    bool IsMoving() const { return m_PositionTween.IsActive(); }
    // Sends a straight move still in flight to a new destination (in its own space). False when no
    // straight move is running: arcs keep their path.
    bool RedirectMove(const glm::vec3& point);

    // The parent handed to the last move (only the local moves attach the item to it).
    engine::Weak<engine::SceneObject> m_MoveTargetParent;
    // The destination of the last move, in that move's space.
    glm::vec3 m_DestinationPoint{0.0f};

private:
    enum class Space
    {
        World,
        Local,
    };
    void Move(const glm::vec3& point, const glm::vec3& eulerDegrees, engine::Transform* newParent,
              MoveCallback onComplete, Space space, bool arc);
    void StopMove();

    bool m_Arc = false; // the running move is an arc
    engine::Tween m_PositionTween;
    engine::Tween m_RotationTween;
};

// The three points of an arc from `from` to `to`: the start, the raised midpoint, the end.
struct ItemArc
{
    glm::vec3 start;
    glm::vec3 top;
    glm::vec3 end;
};
ItemArc ArcBetween(const glm::vec3& from, const glm::vec3& to);

} // namespace Tarvix::Tech::IdleArcade
