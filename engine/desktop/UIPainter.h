#pragma once
// Turns the UI's draw list into overlay geometry: images (tinted while pressed, hovered or
// switched off; filled horizontally, vertically or radially), texts placed by their alignment
// and kept inside their rectangle (TextLayout.h), sliders, toggles, drop-downs and the joystick.
// Sprites are drawn as their colour: the desktop loads no pictures yet.
#include "engine/desktop/OverlayBatch.h"
#include "engine/ui/UIDrawItem.h"

#include <vector>

namespace engine::desktop
{

void PaintUI(const std::vector<UIDrawItem>& items, OverlayBatch& batch);

// The colour an item is drawn in, after its control's state.
glm::vec4 StateTint(const UIDrawItem& item, const glm::vec4& color);

} // namespace engine::desktop
