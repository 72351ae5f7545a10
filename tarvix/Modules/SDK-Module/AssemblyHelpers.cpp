/*
 * Searches the type registry in passes from the most specific module to all of them, and stops at
 * the first hit.
 */
#include "Modules/SDK-Module/AssemblyHelpers.h"

namespace Tarvix::Tech
{

const TypeInfo* AssemblyHelpers::GetType(const std::string& TypeName)
{
    const TypeRegistry& registry = TypeRegistry::Instance();
    const std::string name = TypeRegistry::NormaliseName(TypeName);
    if (const TypeInfo* own = registry.FindInModule("Tarvix", name))
        return own;
    // The module gets the whole name, not the rest after the dot: "Game.Ui.Shop" asks module
    // "Game" for "Game.Ui.Shop".
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos)
        if (const TypeInfo* named = registry.FindInModule(name.substr(0, dot), name))
            return named;
    // When several modules hold the same name, the earliest in this list wins.
    for (const std::string& module : registry.Modules())
        if (const TypeInfo* found = registry.FindInModule(module, name))
            return found;
    return nullptr;
}

} // namespace Tarvix::Tech
