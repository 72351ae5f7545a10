#pragma once
// A coloured rectangle or a sprite, optionally filled only in part (a progress bar, a timer).
#include "engine/ui/UIElement.h"

#include <glm/glm.hpp>

#include <string>

namespace engine
{

class Image : public UIElement
{
public:
    glm::vec4 color{1.0f}; // RGBA, 0..1
    std::string sprite;    // empty: a plain colour
    FillMethod fillMethod = FillMethod::Horizontal;
    bool raycastTarget = true;

    float FillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount); // clamped to 0..1

    bool IsRaycastTarget() const override { return raycastTarget; }
    void AppendDrawItems(const UINode& node, std::vector<UIDrawItem>& out) const override;

private:
    float m_FillAmount = 1.0f;
};

} // namespace engine
