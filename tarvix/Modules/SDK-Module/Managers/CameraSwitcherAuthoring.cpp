/*
 * Creates the switcher's object and regroups virtual cameras beneath it, after checking that no
 * switcher exists yet. It leaves m_Configs unfilled, so the new switcher knows no camera kinds
 * until that list is set.
 */
#include "Modules/SDK-Module/Managers/CameraSwitcherAuthoring.h"

#include "Modules/SDK-Module/Managers/CameraSwitcher.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tarvix::Tech
{

CameraSwitcher* AddCameraSwitcherToScene(engine::World& world)
{
    const std::vector<CameraSwitcher*> existing = world.FindObjectsAssignableTo<CameraSwitcher>(true);
    if (!existing.empty())
    {
        engine::Log::Error("CameraModuleConfig", "We already have the SDK manager on the scene! -> " +
                                                     existing.front()->GetSceneObject().Name());
        return nullptr;
    }
    // The search may reach beyond one scene, which is why the loop compares each camera's scene
    // with the holder's before reparenting.
    const std::vector<engine::VirtualCamera*> cameras =
        world.FindObjectsAssignableTo<engine::VirtualCamera>(true);
    engine::SceneObject* holder = world.CreateObject("CameraSwitcher");
    auto* switcher = holder->AddComponent<CameraSwitcher>();
    for (engine::VirtualCamera* vcam : cameras)
        if (vcam->GetSceneObject().GetScene() ==
            holder->GetScene()) // the persistent scene's stay where they are
            vcam->GetSceneObject().SetParent(holder);
    return switcher;
}

} // namespace Tarvix::Tech
