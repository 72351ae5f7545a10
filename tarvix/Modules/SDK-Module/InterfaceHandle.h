#pragma once
// A weak handle to a component held through an interface it implements (a manager, a game controller),
// tied to the component's life: it reads as empty once the component is destroyed. Empty when the
// target is no component at all, as nothing would then say when it goes.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Tarvix::Tech
{

template <class Interface>
engine::Weak<Interface> InterfaceHandle(Interface* target)
{
    auto* component = dynamic_cast<engine::Component*>(target);
    return component ? engine::Weak<Interface>(target, component->LifeTokenPtr()) : engine::Weak<Interface>();
}

} // namespace Tarvix::Tech
