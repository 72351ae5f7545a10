#pragma once
// On the animated body of an enemy: forwards the animation events "KillPlayer" and "OnAnimAct"
// of its animator to the enemy's action handler. Listens while enabled.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine
{
class Animator;
}

namespace Tarvix::Tech
{

class IEnemyActionHandler;

class EnemyAnimListener : public engine::Component
{
public:
    static constexpr const char* KILL_PLAYER_EVENT = "KillPlayer";
    static constexpr const char* ANIM_ACT_EVENT = "OnAnimAct";

    // The handler on this object or an ancestor when left empty.
    engine::Weak<IEnemyActionHandler> m_EnemyActionHandler;
    // The animator whose events it forwards; the one on this object when left empty.
    engine::Weak<engine::Animator> m_Animator;

    void OnEnable() override;
    void OnDisable() override;

    void KillPlayer();
    void OnAnimAct();

private:
    void OnAnimationEvent(const std::string& name);

    engine::Weak<engine::Animator> m_Subscribed;
    int m_Token = 0;
};

} // namespace Tarvix::Tech
