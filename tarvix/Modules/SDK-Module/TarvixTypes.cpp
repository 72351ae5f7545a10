// Every component type that host-building operations and type pickers can create by name,
// in declaration order. A new manager is added here.
#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/EventDelegateManager.h"
#include "Modules/SDK-Module/EventManager.h"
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
#include "flow/LevelManager.h"
#include "flow/OnButtonClickLoadScene.h"
#include "flow/ScreenManager.h"

namespace Tarvix::Tech
{

void RegisterSdkTypes(TypeRegistry& registry)
{
    RegisterType<TarvixSDK>(registry);
    RegisterType<BaseGameManager>(registry);
    RegisterType<GameManager>(registry);
    RegisterType<DBManager>(registry);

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
}

} // namespace Tarvix::Tech
