#pragma once
// What a component is to the UI walk, worked out once per component class. The walk runs for
// every finger event and every drawn frame; a dynamic_cast per component per walk was most of
// its cost.
#include "engine/core/Component.h"

namespace engine
{

class UIElement;
class UIControl;
class UIRect;

enum UIKindBits : unsigned
{
    UI_KIND_NONE = 0,
    UI_KIND_RECT = 1u << 0,
    UI_KIND_CANVAS = 1u << 1,
    UI_KIND_ELEMENT = 1u << 2,
    UI_KIND_CONTROL = 1u << 3,
    UI_KIND_BUTTON = 1u << 4,
};

unsigned UIKindOf(const Component& component);

// nullptr when the component is not of that kind.
const UIRect* AsUIRect(const Component* component);
UIElement* AsUIElement(Component* component);
UIControl* AsUIControl(Component* component);

} // namespace engine
