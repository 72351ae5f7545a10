/*
 * Describes a component class to the type registry from compile-time facts: its names, its type
 * index, its flags and a function that adds it to an object. RegisterType() stores the result at
 * once, while MakeTypeInfo() lets a caller change the entry first.
 */
#pragma once
// Builds a registry entry for a component class, deriving the manager flags from its bases.
#include "Modules/SDK-Module/IManager.h"
#include "Modules/SDK-Module/ITarvixManager.h"
#include "Modules/SDK-Module/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"

#include <type_traits>

namespace Tarvix::Tech
{

template <class T>
TypeInfo MakeTypeInfo(const std::string& module)
{
    // The values go by position, so their order must follow the members of TypeInfo.
    TypeInfo info{TypeRegistry::NormaliseName(engine::FullTypeName<T>()),
                  engine::ShortTypeName<T>(),
                  module,
                  std::type_index(typeid(T)),
                  false,
                  false,
                  false,
                  {}};
    info.isAbstract = std::is_abstract_v<T>;
    info.isTarvixManager = std::is_base_of_v<ITarvixManager, T>;
    info.isManager = std::is_base_of_v<IManager, T>;
    // AddComponent<T> cannot create an abstract class, so the branch is left out at compile time
    // and addTo stays empty. Check it before calling.
    if constexpr (!std::is_abstract_v<T>)
        info.addTo = [](engine::SceneObject& o) -> engine::Component* { return o.AddComponent<T>(); };
    return info;
}

template <class T>
void RegisterType(TypeRegistry& registry, const std::string& module = "Tarvix")
{
    registry.Register(MakeTypeInfo<T>(module));
}

} // namespace Tarvix::Tech
