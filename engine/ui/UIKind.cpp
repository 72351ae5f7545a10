#include "engine/ui/UIKind.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRect.h"

#include <typeinfo>
#include <vector>

namespace engine
{
namespace
{
struct KnownClass
{
    const std::type_info* type;
    unsigned kind;
};
// A handful of component classes exist; a flat list searched by type_info address beats hashing.
std::vector<KnownClass> g_Known;

unsigned Classify(const Component& c)
{
    unsigned kind = UI_KIND_NONE;
    if (dynamic_cast<const UIRect*>(&c))
        kind |= UI_KIND_RECT;
    if (dynamic_cast<const Canvas*>(&c))
        kind |= UI_KIND_CANVAS;
    if (dynamic_cast<const UIElement*>(&c))
        kind |= UI_KIND_ELEMENT;
    if (dynamic_cast<const UIControl*>(&c))
        kind |= UI_KIND_CONTROL;
    return kind;
}
} // namespace

unsigned UIKindOf(const Component& component)
{
    const std::type_info* type = &typeid(component);
    for (const KnownClass& k : g_Known)
        if (k.type == type)
            return k.kind;
    const unsigned kind = Classify(component);
    g_Known.push_back(KnownClass{type, kind});
    return kind;
}

const UIRect* AsUIRect(const Component* component)
{
    return component && (UIKindOf(*component) & UI_KIND_RECT) ? static_cast<const UIRect*>(component)
                                                              : nullptr;
}

UIElement* AsUIElement(Component* component)
{
    return component && (UIKindOf(*component) & UI_KIND_ELEMENT) ? static_cast<UIElement*>(component)
                                                                 : nullptr;
}

UIControl* AsUIControl(Component* component)
{
    return component && (UIKindOf(*component) & UI_KIND_CONTROL) ? static_cast<UIControl*>(component)
                                                                 : nullptr;
}

} // namespace engine
