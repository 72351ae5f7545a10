/*
 * Builds the draw list by visiting nodes in the order CollectUINodes gives and letting each
 * active, enabled element append its own items, so visiting order becomes drawing order.
 */
#include "engine/ui/UIDrawList.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UIElement.h"
#include "engine/ui/UIKind.h"
#include "engine/ui/UITree.h"

namespace engine
{

std::vector<UIDrawItem> CollectDrawList(const World& world)
{
    std::vector<UIDrawItem> items;
    for (const UINode& node : CollectUINodes(world))
        for (const auto& c : node.object->Components())
            if (const UIElement* element = AsUIElement(c.get()); element && element->IsActiveAndEnabled())
                element->AppendDrawItems(node, items);
    return items;
}

} // namespace engine
