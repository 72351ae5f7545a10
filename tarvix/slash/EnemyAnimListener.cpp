/*
 * Subscribes to an animator while enabled and turns two named animation events into calls on the
 * action handler; other names are ignored.
 */
#include "slash/EnemyAnimListener.h"

#include "slash/IEnemyActionHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace Tarvix::Tech
{

void EnemyAnimListener::OnEnable()
{
    if (!m_EnemyActionHandler)
        m_EnemyActionHandler = engine::WeakOf(GetSceneObject().GetComponentInParent<IEnemyActionHandler>());
    // A linked animator is preferred; this object's own is looked up only when the link is empty.
    engine::Animator* animator =
        m_Animator ? m_Animator.Get() : GetSceneObject().GetComponent<engine::Animator>();
    if (!animator)
        return;
    // Remembers the animator actually used, so OnDisable removes the token from that one even if
    // m_Animator has been changed since.
    m_Subscribed = engine::WeakOf(animator);
    // The callback captures a bare `this`, so it must be removed before this component goes away.
    m_Token = animator->OnAnimationEvent.Add([this](const std::string& name) { OnAnimationEvent(name); });
}

void EnemyAnimListener::OnDisable()
{
    if (engine::Animator* animator = m_Subscribed.Get())
        animator->OnAnimationEvent.Remove(m_Token);
    m_Subscribed.Reset();
    m_Token = 0;
}

void EnemyAnimListener::OnAnimationEvent(const std::string& name)
{
    if (name == KILL_PLAYER_EVENT)
        KillPlayer();
    else if (name == ANIM_ACT_EVENT)
        OnAnimAct();
}

void EnemyAnimListener::KillPlayer()
{
    if (IEnemyActionHandler* handler = m_EnemyActionHandler.Get())
        handler->KillPlayer();
}

void EnemyAnimListener::OnAnimAct()
{
    if (IEnemyActionHandler* handler = m_EnemyActionHandler.Get())
        handler->OnAnimAct();
}

} // namespace Tarvix::Tech
