#pragma once
// Layout of a UI element inside its parent's rectangle, in screen pixels (y down).
//
//   anchorMin, anchorMax  points of the parent rectangle, 0..1 on each axis ((0, 0) its top-left,
//                         (1, 1) its bottom-right). Equal anchors pin the element to one point;
//                         apart, they stretch it with the parent.
//   size                  pixels added to the span between the anchors (the size itself when the
//                         anchors are equal).
//   pivot                 the element's own reference point, 0..1 (0.5, 0.5 its centre); it sits
//                         at the anchors' point plus the offset, and scale and rotation turn
//                         about it.
//   offset                the transform's local position (x, y): tweens and code that move the
//                         object's transform move the element.
// The transform's local scale (x, y) and rotation about the view axis (degrees, positive turns
// counter-clockwise on the screen) apply too. An object without a UIRect covers its parent.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine
{

class UIRect : public Component
{
public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 size{100.0f};

    void SetAnchor(glm::vec2 anchor) { anchorMin = anchorMax = anchor; }
    // Fills the parent: anchors at its corners, no extra size, no offset.
    void StretchToParent();

    glm::vec2 Offset() const;
    void SetOffset(glm::vec2 offset);

    // Pins the element to a point of its parent with a size: the usual way to place a widget.
    void Place(glm::vec2 anchor, glm::vec2 offset, glm::vec2 size, glm::vec2 pivot = glm::vec2(0.5f));
};

} // namespace engine
