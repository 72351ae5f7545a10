/*
 * Traces the collider that entered back to its object and calls ReachGoal on the ball found there;
 * an object without a DrawingBall is ignored.
 */
#include "game/drawing/DrawingGoal.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/drawing/DrawingBall.h"

namespace game
{

void DrawingGoal::OnTriggerEnter(engine::Collider& other)
{
    engine::SceneObject* object = &other.GetSceneObject();
    if (engine::Rigidbody* body = other.AttachedRigidbody())
        object = &body->GetSceneObject();
    if (auto* ball = object->GetComponent<DrawingBall>())
        ball->ReachGoal();
}

} // namespace game
