/*
 * Exposes the configuration's name lists as bindings and adds the manager host to the current
 * world when the search finds none.
 */
#include "Modules/SDK-Module/TarvixSDKModuleConfig.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tarvix::Tech
{

std::vector<CodeGenerator::Binding> TarvixSDKModuleConfig::Bindings() const
{
    // The string is the binding's name and need not match its field: TimeConfigs is given as
    // TimeConfig.
    return {{"Particles", Particles}, {"Sounds", Sounds}, {"Events", Events}, {"TimeConfig", TimeConfigs}};
}

void TarvixSDKModuleConfig::AddTarvixManagerObjectToScene()
{
    engine::World& world = engine::CurrentWorld();
    if (TarvixSDK* existing = world.FindObjectOfType<TarvixSDK>(true))
    {
        engine::Log::Error("TarvixSDK", "We already have the SDK manager on the scene! -> " +
                                            existing->GetSceneObject().Name());
        return;
    }
    world.CreateObject("TarvixSDK")->AddComponent<TarvixSDK>();
}

} // namespace Tarvix::Tech
