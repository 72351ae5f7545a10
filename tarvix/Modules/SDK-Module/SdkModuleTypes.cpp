/*
 * Enters the module's component types in the shared TypeRegistry so that they can be found and
 * added by name. Nearly all take the standard entry from RegisterType(); EventManager gets its own
 * factory because it needs a second component beside it. A flag makes repeated calls return at
 * once.
 */
#include "Modules/SDK-Module/SdkModuleTypes.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/CheatMenuSystem.h"
#include "Modules/SDK-Module/CheatMenuUI.h"
#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/EventDelegateManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/ABTestManager.h"
#include "Modules/SDK-Module/Managers/AdsManager.h"
#include "Modules/SDK-Module/Managers/CameraShaker.h"
#include "Modules/SDK-Module/Managers/CameraSwitcher.h"
#include "Modules/SDK-Module/Managers/DestroyParticleAfter.h"
#include "Modules/SDK-Module/Managers/GameSDKInitialize.h"
#include "Modules/SDK-Module/Managers/GlobalPoolManager.h"
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/HaptikController.h"
#include "Modules/SDK-Module/Managers/NetworkManager.h"
#include "Modules/SDK-Module/Managers/PaletteManager.h"
#include "Modules/SDK-Module/Managers/ParticleEffectManager.h"
#include "Modules/SDK-Module/Managers/ParticleManager.h"
#include "Modules/SDK-Module/Managers/PlayAudioOnStart.h"
#include "Modules/SDK-Module/Managers/SettingsHandler.h"
#include "Modules/SDK-Module/Managers/SettingsManager.h"
#include "Modules/SDK-Module/Managers/SoundManager.h"
#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "Modules/SDK-Module/Managers/VolumeController.h"
#include "Modules/SDK-Module/QAMenuUI.h"
#include "Modules/SDK-Module/RegisterType.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/SceneObject.h"

namespace Tarvix::Tech
{

void RegisterSdkModuleTypes()
{
    // Lives as long as the program, so the types are registered once per run. The test and the set
    // are separate steps without a lock, so the first call belongs on one thread.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TypeRegistry& registry = TypeRegistry::Instance();
    // A new component type of this module needs its header above and a line in this list; until
    // then the registry does not know it by name.
    RegisterType<TarvixSDK>(registry);
    RegisterType<BaseGameManager>(registry);
    RegisterType<GameManager>(registry);
    RegisterType<DBManager>(registry);

    // Taken as a copy and changed before Register(), so the registry receives the entry with its
    // final factory. The names and flags remain those derived from the class.
    TypeInfo eventManager = MakeTypeInfo<EventManager>("Tarvix");
    // Returns the EventManager and not the companion, so the caller gets the type it asked for.
    eventManager.addTo = [](engine::SceneObject& o) -> engine::Component*
    {
        o.AddComponent<EventDelegateManager>(); // the bus always comes with its companion
        return o.AddComponent<EventManager>();
    };
    registry.Register(eventManager);
    // Registered in its own right too, so it can also be looked up and added without EventManager.
    RegisterType<EventDelegateManager>(registry);
    // Service managers and their components.
    RegisterType<TimeManager>(registry);
    RegisterType<SettingsManager>(registry);
    RegisterType<HapticManager>(registry);
    RegisterType<SoundManager>(registry);
    RegisterType<PlayAudioOnStart>(registry);
    RegisterType<HaptikController>(registry);
    // No flag is given here: MakeTypeInfo() derives them from the base classes. TimeManager has
    // ITarvixManager as a base and is marked as a manager; VolumeController lists only
    // engine::Component and is not. Moving a line to another group changes nothing.
    RegisterType<VolumeController>(registry);
    RegisterType<SettingsHandler>(registry);
    RegisterType<ParticleManager>(registry);
    RegisterType<DestroyParticleAfter>(registry);
    RegisterType<ParticleEffectManager>(registry);
    RegisterType<GlobalPoolManager>(registry);
    RegisterType<CameraSwitcher>(registry);
    RegisterType<CameraShaker>(registry);
    RegisterType<GameSDKInitialize>(registry);
    RegisterType<ABTestManager>(registry);
    RegisterType<NetworkManager>(registry);
    RegisterType<AdsManager>(registry);
    RegisterType<PaletteManager>(registry);
    RegisterType<CheatMenuSystem>(registry);
    RegisterType<CheatMenuUI>(registry);
    // Adding this type by name creates it with empty references. The menu, menu system and labels
    // must still be set, or its messages and labels are not shown.
    RegisterType<QAMenuUI>(registry);
}

} // namespace Tarvix::Tech
