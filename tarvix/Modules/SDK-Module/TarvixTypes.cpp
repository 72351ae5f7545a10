// Every component type that host-building operations and type pickers can create by name,
// in declaration order. A new manager is added here.
#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/EventDelegateManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/RegisterType.h"
#include "Modules/SDK-Module/TarvixSDK.h"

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
}

} // namespace Tarvix::Tech
