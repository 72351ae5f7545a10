/*
 * Moves a pickup in two phases: Collect tweens it to a random offset, and the tween's completion
 * hands over to Update, which chases the target frame by frame. m_CurrentState is the switch
 * between them, so Update leaves the position alone while the tween owns it.
 */
#include "currency/CollectEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenManager.h"

#include <glm/glm.hpp>

namespace Tarvix::Tech
{

void CollectEffect::Collect()
{
    m_CurrentState = State::Dispurse;
    const glm::vec3 offset(m_Random.Range(m_RandomPosExtentsMin.x, m_RandomPosExtentsMax.x),
                           m_Random.Range(m_RandomPosExtentsMin.y, m_RandomPosExtentsMax.y),
                           m_Random.Range(m_RandomPosExtentsMin.z, m_RandomPosExtentsMax.z));
    engine::Transform& t = GetTransform();
    engine::TweenManager& tweens = engine::Tweens(GetWorld());
    // A repeated Collect drops the move still running, so two tweens do not pull at one transform.
    tweens.KillTarget(&t);
    tweens.Move(t, t.Position() + offset, m_Effect1TweenTime)
        .SetLink(engine::WeakOf(this))
        .OnComplete(
            [this]
            {
                m_CurrentState = State::MoveTowardsTarget;
                m_CurrentSpeed = m_MoveSpeed;
            });
}

void CollectEffect::Update()
{
    if (m_CurrentState != State::MoveTowardsTarget)
        return;
    engine::SceneObject* target = m_Target.Get();
    // Without a target the pickup waits where it is and gains no speed.
    if (!target)
        return;
    const float dt = engine::Time::DeltaTime();
    m_CurrentSpeed += m_Acceleration * dt;
    engine::Transform& t = GetTransform();
    const glm::vec3 goal = target->GetTransform().Position();
    const glm::vec3 toGoal = goal - t.Position();
    const float step = dt * m_CurrentSpeed;
    const float distance = glm::length(toGoal);
    // At speed 20, acceleration 100 and dt 0.1, speed becomes 30 and step 3: a goal 2 away is
    // landed on exactly, one 10 away comes 3 closer. Landing also avoids overshoot and a division
    // by zero distance.
    t.SetPosition(distance <= step ? goal : t.Position() + toGoal / distance * step);
    // Compares squared lengths: 0.4 units away gives 0.16 and counts as caught, 0.5 gives 0.25 and
    // does not.
    if (glm::dot(goal - t.Position(), goal - t.Position()) < 0.2f && m_DisableObjectAfter)
        GetSceneObject().SetActive(false);
}

} // namespace Tarvix::Tech
