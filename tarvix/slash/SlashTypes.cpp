/*
 * Enters the slash components in the type registry and the player's states in the state registry,
 * each state paired with Player as its owner class. Both registries are shared instances, and a
 * static flag keeps a second call from entering anything twice.
 */
#include "slash/SlashTypes.h"

#include "Modules/SDK-Module/RegisterType.h"
#include "slash/Bullet.h"
#include "slash/DefaultEnemy.h"
#include "slash/Enemy.h"
#include "slash/EnemyAnimListener.h"
#include "slash/GunEnemy.h"
#include "slash/Player.h"
#include "slash/RagdollHit.h"
#include "slash/states/PlayerAirborne.h"
#include "slash/states/PlayerDead.h"
#include "slash/states/PlayerFollowingSpline.h"
#include "slash/states/PlayerGoToTracer.h"
#include "slash/states/PlayerIdle.h"
#include "slash/states/PlayerInZone.h"
#include "slash/states/PlayerReadyForSelectionInZone.h"
#include "slash/states/PlayerSelectedInZone.h"
#include "slash/states/PlayerSlashMoveComplete.h"
#include "slash/states/PlayerSlashing.h"
#include "slash/states/PlayerWaitBeforeMove.h"
#include "slash/states/PlayerWon.h"
#include "states/StateFor.h"

namespace Tarvix::Tech
{

void RegisterSlashTypes()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the registrations, so a repeated call returns without touching either registry.
    registered = true;

    // The player (a per-scene manager) and the enemy components.
    TypeRegistry& types = TypeRegistry::Instance();
    RegisterType<Player>(types, "Slash");
    RegisterType<Enemy>(types, "Slash");
    RegisterType<DefaultEnemy>(types, "Slash");
    RegisterType<GunEnemy>(types, "Slash");
    RegisterType<RagdollHit>(types, "Slash");
    RegisterType<Bullet>(types, "Slash");
    RegisterType<EnemyAnimListener>(types, "Slash");

    // The full names are what assets store: keep them when a class moves.
    StateRegistry& states = StateRegistry::Instance();
    // The second template argument is the owner class, the same type the states ask for with
    // SO<Player>(). IState::Clone looks a state up in this registry by its run-time class and
    // returns null if it is not there. PlayerSlashing ends in PlayerSlashMoveComplete, which goes
    // back to selection, on through PlayerGoToTracer to PlayerFollowingSpline, or through
    // PlayerAirborne and PlayerWaitBeforeMove to that same run.
    RegisterStateFor<PlayerAirborne, Player>(states, "Tarvix::Tech::PlayerAirborne");
    RegisterStateFor<PlayerDead, Player>(states, "Tarvix::Tech::PlayerDead");
    RegisterStateFor<PlayerFollowingSpline, Player>(states, "Tarvix::Tech::PlayerFollowingSpline");
    RegisterStateFor<PlayerGoToTracer, Player>(states, "Tarvix::Tech::PlayerGoToTracer");
    RegisterStateFor<PlayerIdle, Player>(states, "Tarvix::Tech::PlayerIdle");
    RegisterStateFor<PlayerInZone, Player>(states, "Tarvix::Tech::PlayerInZone");
    RegisterStateFor<PlayerReadyForSelectionInZone, Player>(states,
                                                            "Tarvix::Tech::PlayerReadyForSelectionInZone");
    RegisterStateFor<PlayerSelectedInZone, Player>(states, "Tarvix::Tech::PlayerSelectedInZone");
    RegisterStateFor<PlayerSlashMoveComplete, Player>(states, "Tarvix::Tech::PlayerSlashMoveComplete");
    RegisterStateFor<PlayerSlashing, Player>(states, "Tarvix::Tech::PlayerSlashing");
    RegisterStateFor<PlayerWaitBeforeMove, Player>(states, "Tarvix::Tech::PlayerWaitBeforeMove");
    RegisterStateFor<PlayerWon, Player>(states, "Tarvix::Tech::PlayerWon");
}

} // namespace Tarvix::Tech
