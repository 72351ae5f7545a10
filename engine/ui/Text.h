#pragma once
// A string drawn in the element's rectangle. Not a raycast target unless asked: a label is
// decoration, and a tap on a button's label lands on the button, which is a target itself.
#include "engine/ui/UIElement.h"

#include <glm/glm.hpp>

#include <string>

namespace engine
{

class Text : public UIElement
{
public:
    std::string text;
    float fontSize = 32.0f; // pixels
    glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
    TextAlignment alignment = TextAlignment::Center;
    bool raycastTarget = false;

    bool IsRaycastTarget() const override { return raycastTarget; }
    void AppendDrawItems(const UINode& node, std::vector<UIDrawItem>& out) const override;
};

} // namespace engine
