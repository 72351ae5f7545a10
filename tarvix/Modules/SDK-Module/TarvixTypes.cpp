// Every component type of the SDK's own modules that host-building operations and type pickers can
// create by name, in declaration order. A new manager is added here.
#include "Modules/SDK-Module/TarvixTypes.h"
#include "Modules/ForwardStack-Module/BarrelObstacle.h"
#include "Modules/ForwardStack-Module/DefaultObstacle.h"
#include "Modules/ForwardStack-Module/IObstacle.h"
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
#include "Modules/UI-Module/CanvasEntity.h"
#include "Modules/UI-Module/CanvasManager.h"
#include "Modules/UI-Module/CurrencyPanelUI.h"
#include "Modules/UI-Module/GameStartPanelUI.h"
#include "Modules/UI-Module/IUIObject.h"
#include "Modules/UI-Module/SimpleUI.h"
#include "Modules/UI-Module/UIManager.h"
#include "currency/CurrencyManager.h"
#include "drawing/DrawingManager.h"
#include "flow/GameLevelManager.h"
#include "flow/HCController.h"
#include "flow/HCControllerWithNavmesh.h"
#include "flow/HCLevelObject.h"
#include "flow/LevelManager.h"
#include "flow/OnButtonClickLoadScene.h"
#include "flow/ScreenManager.h"
#include "idlearcade/BlueprintMarkers.h"
#include "idlearcade/InteractionArea.h"

namespace Tarvix::Tech
{

void RegisterSdkTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterType<TarvixSDK>(registry);
    RegisterType<BaseGameManager>(registry);
    RegisterType<GameManager>(registry);
    RegisterType<DBManager>(registry);
    RegisterType<GameLevelManager>(registry);

    TypeInfo eventManager = MakeTypeInfo<EventManager>("Tarvix");
    eventManager.addTo = [](engine::SceneObject& o) -> engine::Component*
    {
        o.AddComponent<EventDelegateManager>(); // the bus always comes with its companion
        return o.AddComponent<EventManager>();
    };
    registry.Register(eventManager);
    RegisterType<EventDelegateManager>(registry);
    RegisterType<UIManager>(registry);
    RegisterType<IUIObject>(registry);
    RegisterType<SimpleUI>(registry);
    RegisterType<GameStartPanelUI>(registry);
    RegisterType<CanvasEntity>(registry);
    RegisterType<CanvasManager>(registry);
    RegisterType<CurrencyManager>(registry);
    RegisterType<CurrencyPanelUI>(registry);
    RegisterType<ScreenManager>(registry);
    RegisterType<LevelManager>(registry);
    RegisterType<OnButtonClickLoadScene>(registry);
    // Service managers and their components.
    RegisterType<TimeManager>(registry);
    RegisterType<SettingsManager>(registry);
    RegisterType<HapticManager>(registry);
    RegisterType<SoundManager>(registry);
    RegisterType<PlayAudioOnStart>(registry);
    RegisterType<HaptikController>(registry);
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
    RegisterType<QAMenuUI>(registry);
    // Hyper-casual levels, interaction areas, the slash-path recorder and obstacles.
    RegisterType<HCController>(registry);
    RegisterType<HCControllerWithNavmesh>(registry);
    RegisterType<HCLevelObject>(registry);
    RegisterType<InteractionArea>(registry);
    RegisterType<BlueprintParent>(registry);
    RegisterType<BlueprintPlaceholder>(registry);
    RegisterType<BlueprintGenerator>(registry);
    RegisterType<DrawingManager>(registry, "Drawing");
    RegisterType<IObstacle>(registry);
    RegisterType<BarrelObstacle>(registry);
    RegisterType<DefaultObstacle>(registry);
}

} // namespace Tarvix::Tech
