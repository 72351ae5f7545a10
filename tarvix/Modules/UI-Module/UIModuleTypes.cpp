/*
 * Adds the module's types to the shared TypeRegistry, with one RegisterType call for each. A
 * function-local flag limits this to the first call.
 */
#include "Modules/UI-Module/UIModuleTypes.h"

#include "Modules/SDK-Module/RegisterType.h"
#include "Modules/UI-Module/CanvasEntity.h"
#include "Modules/UI-Module/CanvasManager.h"
#include "Modules/UI-Module/CurrencyPanelUI.h"
#include "Modules/UI-Module/GameStartPanelUI.h"
#include "Modules/UI-Module/IUIObject.h"
#include "Modules/UI-Module/SimpleUI.h"
#include "Modules/UI-Module/UIManager.h"

namespace Tarvix::Tech
{

void RegisterUIModuleTypes()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the registrations, so a call made while they run would return at once.
    registered = true;
    TypeRegistry& registry = TypeRegistry::Instance();
    // The template argument selects the type, so a further UI type needs its own line here to be
    // registered with the module.
    RegisterType<UIManager>(registry);
    RegisterType<IUIObject>(registry);
    RegisterType<SimpleUI>(registry);
    RegisterType<GameStartPanelUI>(registry);
    RegisterType<CanvasEntity>(registry);
    RegisterType<CanvasManager>(registry);
    RegisterType<CurrencyPanelUI>(registry);
}

} // namespace Tarvix::Tech
