/*
 * Registers the player component and its two gait states under fixed names, once per process. The
 * player's constructor calls it, so every later player finds the work done.
 */
#include "idlearcade/player/IdleArcadePlayerTypes.h"

#include "Modules/SDK-Module/RegisterType.h"
#include "idlearcade/player/IdleArcadePlayer.h"
#include "idlearcade/player/IdleArcadePlayerStates.h"
#include "states/StateFor.h"

namespace Tarvix::Tech::IdleArcade
{

void RegisterIdleArcadePlayerTypes()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the registrations, so a nested call made while they run returns at once instead
    // of registering twice.
    registered = true;
    RegisterType<IdleArcadePlayer>(TypeRegistry::Instance(), "IdleArcade");
    StateRegistry& states = StateRegistry::Instance();
    RegisterStateFor<IdleArcadePlayerMovingWithoutItems, IdleArcadePlayer>(
        states, "Tarvix::Tech::IdleArcade::IdleArcadePlayerMovingWithoutItems");
    RegisterStateFor<IdleArcadePlayerMovingWithItems, IdleArcadePlayer>(
        states, "Tarvix::Tech::IdleArcade::IdleArcadePlayerMovingWithItems");
}

} // namespace Tarvix::Tech::IdleArcade
