/*
 * Enters the runner's component types and its three states in the shared type and state
 * registries, under fixed names. A flag that lasts for the whole program lets the first call do
 * the work and makes later ones return at once.
 */
#include "Modules/Runner-Module/RunnerTypes.h"

#include "Modules/Runner-Module/IRunnerObject.h"
#include "Modules/Runner-Module/MoveOnPath.h"
#include "Modules/Runner-Module/RunnerObjectJumper.h"
#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "Modules/Runner-Module/RunnerPlayerIdleScan.h"
#include "Modules/Runner-Module/RunnerPlayerJumpForward.h"
#include "Modules/Runner-Module/RunnerPlayerMove.h"
#include "Modules/SDK-Module/RegisterType.h"
#include "states/StateFor.h"

namespace Tarvix::Tech
{

void RegisterRunnerTypes()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the registrations, so a call arriving while they run also returns instead of
    // entering everything twice.
    registered = true;

    TypeRegistry& types = TypeRegistry::Instance();
    RegisterType<RunnerPlayerController>(types, "Runner");
    RegisterType<IRunnerObject>(types, "Runner");
    RegisterType<RunnerObjectJumper>(types, "Runner");
    RegisterType<MoveOnPath>(types, "Runner");

    // The full names are what assets store: keep them when a class moves.
    StateRegistry& states = StateRegistry::Instance();
    // The second type argument is the class the states fetch with SO<RunnerPlayerController>() on
    // entry. The string is passed separately, so renaming the C++ class does not change it.
    RegisterStateFor<RunnerPlayerMove, RunnerPlayerController>(states, "Tarvix::Tech::RunnerPlayerMove");
    RegisterStateFor<RunnerPlayerJumpForward, RunnerPlayerController>(
        states, "Tarvix::Tech::RunnerPlayerJumpForward");
    RegisterStateFor<RunnerPlayerIdleScan, RunnerPlayerController>(states,
                                                                   "Tarvix::Tech::RunnerPlayerIdleScan");
}

} // namespace Tarvix::Tech
