/*
 * Fills in the parts of a draw item that elements share, and ends presses that can no longer go
 * on. Both disabling a control and making it non-interactable go through CancelPress, which frees
 * the finger and tells the subclass.
 */
#include "engine/ui/UIElement.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UITree.h"

namespace engine
{

UIDrawItem UIElement::MakeItem(const UINode& node, UIDrawKind kind) const
{
    UIDrawItem item;
    item.kind = kind;
    item.rect = node.frame.Bounds();
    item.corners = node.frame.Corners();
    item.interactable = !node.blocked;
    item.canvasSortOrder = node.canvasSortOrder;
    item.source = this;
    // Only the control on the same object tints its graphics; a label below a button does not.
    if (node.control && &node.control->GetSceneObject() == node.object)
    {
        item.pressed = node.control->IsPressed();
        item.highlighted = node.control->IsHighlighted();
    }
    return item;
}

void UIControl::SetInteractable(bool interactable)
{
    if (m_Interactable == interactable)
        return;
    m_Interactable = interactable;
    if (!interactable)
        CancelPress();
}

void UIControl::OnDisable()
{
    CancelPress();
    m_Hovered = false;
}

void UIControl::CancelPress()
{
    if (m_PressingFinger < 0)
        return;
    // Cleared before the hook runs, so OnPressCancelled sees an unpressed control and a nested
    // CancelPress returns at once.
    m_PressingFinger = -1;
    m_PressedInside = false;
    OnPressCancelled();
}

} // namespace engine
