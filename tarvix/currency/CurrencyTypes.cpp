/*
 * Registers CurrencyManager with the shared type registry; a static flag makes every call after
 * the first return without effect.
 */
#include "currency/CurrencyTypes.h"

#include "Modules/SDK-Module/RegisterType.h"
#include "currency/CurrencyManager.h"

namespace Tarvix::Tech
{

void RegisterCurrencyTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterType<CurrencyManager>(registry);
}

} // namespace Tarvix::Tech
