#pragma once
// One thing for the renderer to draw, in screen pixels, with everything it needs spelled out, so
// a backend draws the UI without knowing the widget classes. CollectDrawList returns them back
// to front.
#include "engine/ui/ScreenRect.h"

#include <glm/glm.hpp>

#include <array>
#include <string>

namespace engine
{

class Component;

enum class UIDrawKind
{
    Image,    // a coloured rectangle or sprite, possibly partly filled
    Text,     // a string in the rectangle
    Slider,   // a track filled to fillAmount (0..1), with a handle at the fill's end
    Toggle,   // a check box; isOn tells whether it is ticked
    Dropdown, // a closed list showing text (the chosen option) and an arrow
    Joystick, // a base circle filling rect and a knob centred at knob
};

enum class FillMethod
{
    Horizontal, // from the left edge
    Vertical,   // from the bottom edge
    Radial360,  // clockwise from the top, around the centre
};

enum class TextAlignment
{
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

struct UIDrawItem
{
    UIDrawKind kind = UIDrawKind::Image;
    ScreenRect rect;                    // bounds on the screen
    std::array<glm::vec2, 4> corners{}; // top-left, top-right, bottom-right, bottom-left
    glm::vec4 color{1.0f};              // RGBA, 0..1
    std::string sprite;                 // sprite name; empty for a plain colour
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    std::string text;
    float fontSize = 0.0f; // pixels on the screen (the element's scale included)
    TextAlignment alignment = TextAlignment::Center;
    bool pressed = false;     // a finger is down on the control of this object and over it
    bool highlighted = false; // the pointer hovers the control of this object
    bool interactable = true; // false: the control that owns this element is switched off
    bool isOn = false;        // Toggle
    glm::vec2 knob{0.0f};     // Joystick
    int canvasSortOrder = 0;
    const Component* source = nullptr; // the component that made the item
};

} // namespace engine
