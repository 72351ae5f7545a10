/*
 * Registers DrawingManager in the shared registry once; the static flag makes later calls return
 * at once.
 */
#include "drawing/DrawingTypes.h"

#include "Modules/SDK-Module/RegisterType.h"
#include "drawing/DrawingManager.h"

namespace Tarvix::Tech
{

void RegisterDrawingTypes()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterType<DrawingManager>(registry, "Drawing");
}

} // namespace Tarvix::Tech
