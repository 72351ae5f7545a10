#pragma once
// A UI element that the UI manager shows and hides with the screens it lists. An object that
// lists no screen is never shown by the manager; one that lists several is shown on each.
#include "Scripts/_CodeGen/Bindings.h"
#include "engine/core/Component.h"

#include <vector>

namespace Tarvix::Tech
{

class IUIObject : public engine::Component
{
public:
    // Abstract: only the derived widgets are placed on objects.
    ~IUIObject() override = 0;

    const std::vector<Bindings::GameCanvasScreenTypes>& ApplicableCanvasScreens() const
    {
        return m_ApplicableCanvasScreens;
    }

    // Editor-set.
    std::vector<Bindings::GameCanvasScreenTypes> m_ApplicableCanvasScreens;
};

} // namespace Tarvix::Tech
