#pragma once
// Where a UI element is on the screen: its size in its own pixels and the 2D transform from its
// local rectangle (origin at its top-left corner, y down) to screen pixels. Parents' offsets,
// scales and rotations are folded in, so a pulsing button scales its label with it.
#include "engine/ui/ScreenRect.h"

#include <glm/glm.hpp>

#include <array>

namespace engine
{

class UIRect;

struct UIFrame
{
    glm::mat3 toScreen{1.0f};
    glm::vec2 size{0.0f};

    // The whole screen: what a canvas covers.
    static UIFrame ScreenFrame();
    // The frame of a child laid out by `rect` inside this one.
    UIFrame Child(const UIRect& rect) const;

    glm::vec2 ToScreen(glm::vec2 local) const;
    // False when the frame has collapsed (a scale of zero) and no local point maps to `screen`.
    bool ToLocal(glm::vec2 screen, glm::vec2& local) const;
    bool Contains(glm::vec2 screen) const;
    glm::vec2 Center() const { return ToScreen(size * 0.5f); }
    // Top-left, top-right, bottom-right, bottom-left, in screen pixels.
    std::array<glm::vec2, 4> Corners() const;
    // The smallest screen rectangle holding the corners (the rectangle itself when unrotated).
    ScreenRect Bounds() const;
    // How much one local pixel is on the screen, per axis.
    glm::vec2 Scale() const;
};

} // namespace engine
