/*
 * Enters the flow's component types into the shared TypeRegistry, at most once per run of the
 * program. A function-local flag keeps the state between calls.
 */
#include "flow/FlowTypes.h"

#include "Modules/SDK-Module/RegisterType.h"
#include "flow/GameLevelManager.h"
#include "flow/HCController.h"
#include "flow/HCControllerWithNavmesh.h"
#include "flow/HCLevelObject.h"
#include "flow/LevelManager.h"
#include "flow/OnButtonClickLoadScene.h"
#include "flow/ScreenManager.h"

namespace Tarvix::Tech
{

void RegisterFlowTypes()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the registrations, so a call made while they run returns early too.
    registered = true;
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterType<GameLevelManager>(registry);
    RegisterType<ScreenManager>(registry);
    RegisterType<LevelManager>(registry);
    RegisterType<OnButtonClickLoadScene>(registry);
    RegisterType<HCController>(registry);
    RegisterType<HCControllerWithNavmesh>(registry);
    RegisterType<HCLevelObject>(registry);
}

} // namespace Tarvix::Tech
