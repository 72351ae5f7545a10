/*
 * Turns a label into a single draw item carrying its string, colour and alignment.
 */
#include "engine/ui/Text.h"

#include "engine/ui/UITree.h"

namespace engine
{

void Text::AppendDrawItems(const UINode& node, std::vector<UIDrawItem>& out) const
{
    UIDrawItem item = MakeItem(node, UIDrawKind::Text);
    item.color = color;
    item.text = text;
    // A size of 32 in a frame scaled by 1.5 is drawn at 48 pixels.
    item.fontSize = fontSize * node.frame.Scale().y;
    item.alignment = alignment;
    out.push_back(std::move(item));
}

} // namespace engine
