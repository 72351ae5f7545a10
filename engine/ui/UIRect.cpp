/*
 * Sets the layout values that UIFrame::Child reads; the offset is no field of its own but the x
 * and y of the object's local position.
 */
#include "engine/ui/UIRect.h"

#include "engine/core/Transform.h"

namespace engine
{

void UIRect::StretchToParent()
{
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    // size adds to the anchor span, so zero means exactly the parent's size.
    size = glm::vec2(0.0f);
    SetOffset(glm::vec2(0.0f));
}

glm::vec2 UIRect::Offset() const
{
    const glm::vec3& p = GetTransform().LocalPosition();
    return glm::vec2(p.x, p.y);
}

void UIRect::SetOffset(glm::vec2 offset)
{
    Transform& t = GetTransform();
    // z plays no part in the layout and is kept.
    t.SetLocalPosition(glm::vec3(offset, t.LocalPosition().z));
}

void UIRect::Place(glm::vec2 anchor, glm::vec2 offset, glm::vec2 newSize, glm::vec2 newPivot)
{
    SetAnchor(anchor);
    pivot = newPivot;
    size = newSize;
    SetOffset(offset);
}

} // namespace engine
