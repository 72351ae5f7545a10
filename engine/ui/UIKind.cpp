/*
 * Sorts component classes into kind bits and remembers the answer per class. UIKindOf looks in a
 * small table, then in the full list, and runs Classify only for a class it has not met; the cast
 * helpers test one bit and then cast statically. Lookups write to both global tables without
 * locking, so calls must not overlap across threads.
 */
#include "engine/ui/UIKind.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <cstdint>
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
// Every component class classified so far, by type_info address.
std::vector<KnownClass> g_Known;

// The bits add up along the inheritance chain: a Slider gets both ELEMENT and CONTROL, as
// UIControl derives from UIElement.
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
    if (dynamic_cast<const Button*>(&c))
        kind |= UI_KIND_BUTTON;
    return kind;
}

// Asked for every component of every UI object on every walk: a direct-mapped table in front of
// the list answers in a few instructions.
constexpr std::size_t CACHE_SLOTS = 64;
// A null type marks an empty slot and matches no real class.
KnownClass g_Cache[CACHE_SLOTS] = {};

std::size_t SlotOf(const std::type_info* type)
{
    // Aligned addresses tend to share their low bits, so four are dropped: 0x1230 becomes 0x123,
    // or 291, and lands in slot 35.
    return (reinterpret_cast<std::uintptr_t>(type) >> 4) % CACHE_SLOTS;
}
} // namespace

unsigned UIKindOf(const Component& component)
{
    // typeid on a polymorphic reference gives the object's actual class, so a subclass gets its
    // own entry.
    const std::type_info* type = &typeid(component);
    KnownClass& slot = g_Cache[SlotOf(type)];
    if (slot.type == type)
        return slot.kind;
    unsigned kind = UI_KIND_NONE;
    auto known =
        std::find_if(g_Known.begin(), g_Known.end(), [&](const KnownClass& k) { return k.type == type; });
    if (known != g_Known.end())
        kind = known->kind;
    else
    {
        kind = Classify(component);
        g_Known.push_back(KnownClass{type, kind});
    }
    // Classes that share a slot replace each other here; the one pushed out is found again in
    // g_Known without new casts.
    slot = KnownClass{type, kind};
    return kind;
}

const UIRect* AsUIRect(const Component* component)
{
    // The static_cast relies on Classify having set this bit through a dynamic_cast to the same
    // class.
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
