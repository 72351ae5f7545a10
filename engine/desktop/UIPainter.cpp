/*
 * Translates each item of a UI draw list into shapes and texts added to an OverlayBatch. PaintUI
 * goes through the list in order and picks a painter by the item's kind; the painters keep no
 * state and only add to the batch. Controls are built in layers, with the track, frame or base
 * added first and the parts on top of it later, so the order of the calls matters. Most colours
 * pass through StateTint on the way, but the joystick uses fixed ones.
 */
#include "engine/desktop/UIPainter.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop
{
namespace
{
constexpr float TWO_PI = 6.2831853f;
const glm::vec4 TRACK_COLOR{0.80f, 0.81f, 0.85f, 1.0f};
const glm::vec4 ACCENT_COLOR{0.22f, 0.55f, 0.95f, 1.0f};
const glm::vec4 OUTLINE_COLOR{0.25f, 0.26f, 0.30f, 1.0f};
const glm::vec4 FIELD_COLOR{1.0f, 1.0f, 1.0f, 1.0f};

OverlayRect ToRect(const ScreenRect& r)
{
    return OverlayRect{r.x, r.y, r.width, r.height};
}

// A point of the item's quad at fractions (u, v): (0, 0) top-left, (1, 1) bottom-right.
glm::vec2 OnQuad(const UIDrawItem& item, float u, float v)
{
    const auto& c = item.corners;
    // Bilinear weights that sum to 1, with the corners running clockwise from the top left.
    // Working from corners instead of a rectangle lets a partial fill follow a rotated or skewed
    // quad.
    return c[0] * (1 - u) * (1 - v) + c[1] * u * (1 - v) + c[2] * u * v + c[3] * (1 - u) * v;
}

glm::vec2 AlignmentOf(TextAlignment alignment)
{
    switch (alignment)
    {
    case TextAlignment::TopLeft:
        return {0.0f, 0.0f};
    case TextAlignment::Top:
        return {0.5f, 0.0f};
    case TextAlignment::TopRight:
        return {1.0f, 0.0f};
    case TextAlignment::Left:
        return {0.0f, 0.5f};
    case TextAlignment::Center:
        return {0.5f, 0.5f};
    case TextAlignment::Right:
        return {1.0f, 0.5f};
    case TextAlignment::BottomLeft:
        return {0.0f, 1.0f};
    case TextAlignment::Bottom:
        return {0.5f, 1.0f};
    case TextAlignment::BottomRight:
        return {1.0f, 1.0f};
    }
    // Reached only by a value outside the cases above, which is centred.
    return {0.5f, 0.5f};
}

// The point on the unit square's edge (centre 0.5, 0.5) seen at `angle` clockwise from the top.
glm::vec2 SquareEdgeAt(float angle)
{
    const glm::vec2 d(std::sin(angle), -std::cos(angle));
    // Stretches the direction until its larger component is 0.5, which puts the point on an edge.
    // At 45 degrees d is (0.707, -0.707) and t is 0.707, giving the corner (1, 0). The larger
    // component of a unit vector is at least 0.707, so the division is sound.
    const float t = 0.5f / std::max(std::abs(d.x), std::abs(d.y));
    return glm::vec2(0.5f) + d * t;
}

void PaintImage(const UIDrawItem& item, OverlayBatch& batch)
{
    const glm::vec4 color = StateTint(item, item.color);
    const float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
    // A full image is one quad whatever its fill method, so a radial one needs no fan.
    if (fill >= 1.0f)
    {
        batch.AddQuad(item.corners, color);
        return;
    }
    if (fill <= 0.0f)
        return;
    switch (item.fillMethod)
    {
    case FillMethod::Horizontal:
        batch.AddQuad({OnQuad(item, 0, 0), OnQuad(item, fill, 0), OnQuad(item, fill, 1), OnQuad(item, 0, 1)},
                      color);
        return;
    case FillMethod::Vertical:
        // Fills from the bottom up: v grows downwards, so a fill of 0.25 covers v from 0.75 to 1.
        batch.AddQuad(
            {OnQuad(item, 0, 1 - fill), OnQuad(item, 1, 1 - fill), OnQuad(item, 1, 1), OnQuad(item, 0, 1)},
            color);
        return;
    case FillMethod::Radial360:
    {
        // A fan around the centre, clockwise from the top; the square's corners are kept exact.
        const float end = fill * TWO_PI;
        std::vector<float> angles;
        // A full turn has 64 steps and a quarter has 16; at least two keep a tiny fill valid.
        const int steps = std::max(2, static_cast<int>(std::ceil(fill * 64.0f)));
        for (int i = 0; i <= steps; ++i)
            angles.push_back(end * static_cast<float>(i) / static_cast<float>(steps));
        // The corners lie at odd eighths of a turn. A step that straddled one would cut it off
        // with a straight edge, so each corner before the end gets an angle of its own; a fill of
        // 0.25 adds just the first.
        for (float corner : {0.125f, 0.375f, 0.625f, 0.875f})
            if (corner * TWO_PI < end)
                angles.push_back(corner * TWO_PI);
        // The corners were appended at the end, and the fan needs neighbouring angles side by
        // side.
        std::sort(angles.begin(), angles.end());
        const glm::vec2 centre = OnQuad(item, 0.5f, 0.5f);
        for (std::size_t i = 0; i + 1 < angles.size(); ++i)
        {
            const glm::vec2 a = SquareEdgeAt(angles[i]);
            const glm::vec2 b = SquareEdgeAt(angles[i + 1]);
            batch.AddTriangle(centre, OnQuad(item, a.x, a.y), OnQuad(item, b.x, b.y), color);
        }
        return;
    }
    }
}

void PaintText(const std::string& text, const OverlayRect& box, float fontSize, const glm::vec4& color,
               const glm::vec2& align, OverlayBatch& batch)
{
    if (!text.empty() && fontSize > 0.0f)
        batch.AddText(text, box, fontSize, color, align);
}

void PaintSlider(const UIDrawItem& item, OverlayBatch& batch)
{
    const OverlayRect r = ToRect(item.rect);
    const float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
    // Any method other than Vertical, the radial one included, is drawn as a horizontal slider.
    const bool vertical = item.fillMethod == FillMethod::Vertical;
    batch.AddRect(r, StateTint(item, TRACK_COLOR));
    glm::vec2 handle;
    if (vertical)
    {
        const float h = r.height * fill;
        // y grows downwards, so the filled part starts at r.height - h to rise from the bottom.
        batch.AddRect({r.x, r.y + r.height - h, r.width, h}, StateTint(item, ACCENT_COLOR));
        handle = glm::vec2(r.x + r.width * 0.5f, r.y + r.height - h);
    }
    else
    {
        batch.AddRect({r.x, r.y, r.width * fill, r.height}, StateTint(item, ACCENT_COLOR));
        handle = glm::vec2(r.x + r.width * fill, r.y + r.height * 0.5f);
    }
    // A bar 20 thick gets a handle of radius 12, wider than the bar itself; the minimum of 6 also
    // keeps the inner disc's radius at 4 or more.
    const float radius = std::max(6.0f, 0.6f * (vertical ? r.width : r.height));
    batch.AddDisc(handle, radius, StateTint(item, OUTLINE_COLOR));
    batch.AddDisc(handle, radius - 2.0f, StateTint(item, FIELD_COLOR));
}

void PaintToggle(const UIDrawItem& item, OverlayBatch& batch)
{
    // The box is a square at the left of the rectangle; a label is a Text of its own.
    const OverlayRect r = ToRect(item.rect);
    // A rectangle of 100 by 30 gives a box of 30 at its left edge; a taller one has the box
    // centred vertically.
    const float side = std::min(r.width, r.height);
    const OverlayRect box{r.x, r.y + (r.height - side) * 0.5f, side, side};
    batch.AddRect(box, StateTint(item, OUTLINE_COLOR));
    // A side of 40 gives a border of 3.2; sides up to 25 get 2.
    const float border = std::max(2.0f, side * 0.08f);
    batch.AddRect({box.x + border, box.y + border, side - 2 * border, side - 2 * border},
                  StateTint(item, FIELD_COLOR));
    if (item.isOn)
    {
        // A quarter off each side leaves a mark half as wide as the box.
        const float inset = side * 0.25f;
        batch.AddRect({box.x + inset, box.y + inset, side - 2 * inset, side - 2 * inset},
                      StateTint(item, ACCENT_COLOR));
    }
}

void PaintDropdown(const UIDrawItem& item, OverlayBatch& batch)
{
    const OverlayRect r = ToRect(item.rect);
    batch.AddRect(r, StateTint(item, OUTLINE_COLOR));
    // The frame is what remains visible around this smaller rectangle; the maximum keeps a tiny
    // item from getting a negative size.
    const OverlayRect field{r.x + 2, r.y + 2, std::max(0.0f, r.width - 4), std::max(0.0f, r.height - 4)};
    batch.AddRect(field, StateTint(item, FIELD_COLOR));
    const float arrow = std::min(field.height * 0.3f, 12.0f);
    // The arrow spans from 2.5 to 0.5 times its size off the field's right edge, and is centred
    // vertically. A field 30 high gives a size of 9.
    const glm::vec2 tip(field.x + field.width - arrow * 1.5f, field.y + field.height * 0.5f + arrow * 0.5f);
    batch.AddTriangle(tip + glm::vec2(-arrow, -arrow), tip + glm::vec2(arrow, -arrow), tip,
                      StateTint(item, OUTLINE_COLOR));
    // Ends three arrow sizes before the right edge, so the text stays clear of the arrow.
    const OverlayRect textBox{field.x + 6, field.y, std::max(0.0f, field.width - 6 - arrow * 3),
                              field.height};
    PaintText(item.text, textBox, item.fontSize, StateTint(item, item.color), glm::vec2(0.0f, 0.5f), batch);
}

void PaintJoystick(const UIDrawItem& item, OverlayBatch& batch)
{
    const glm::vec2 centre = item.rect.Center();
    // Only the width sets the radius, so a rectangle that is not square still gets a round base.
    const float radius = item.rect.width * 0.5f;
    batch.AddDisc(centre, radius, glm::vec4(1, 1, 1, 0.3f), 48);
    batch.AddDisc(item.knob, radius * 0.4f, glm::vec4(1, 1, 1, 0.75f), 32);
}
} // namespace

glm::vec4 StateTint(const UIDrawItem& item, const glm::vec4& color)
{
    glm::vec4 c = color;
    // The states exclude each other in this order: a disabled item ignores pressed and
    // highlighted. Only disabling touches alpha, so opaque white becomes 0.8 grey at half opacity.
    if (!item.interactable)
    {
        c = glm::vec4(glm::vec3(c) * 0.8f, c.a * 0.5f);
    }
    else if (item.pressed)
        c = glm::vec4(glm::vec3(c) * 0.78f, c.a);
    else if (item.highlighted)
        c = glm::vec4(glm::vec3(c) * 0.95f, c.a);
    return c;
}

void PaintUI(const std::vector<UIDrawItem>& items, OverlayBatch& batch)
{
    for (const UIDrawItem& item : items)
    {
        // A kind without a case adds nothing to the batch.
        switch (item.kind)
        {
        case UIDrawKind::Image:
            PaintImage(item, batch);
            break;
        case UIDrawKind::Text:
            PaintText(item.text, ToRect(item.rect), item.fontSize, StateTint(item, item.color),
                      AlignmentOf(item.alignment), batch);
            break;
        case UIDrawKind::Slider:
            PaintSlider(item, batch);
            break;
        case UIDrawKind::Toggle:
            PaintToggle(item, batch);
            break;
        case UIDrawKind::Dropdown:
            PaintDropdown(item, batch);
            break;
        case UIDrawKind::Joystick:
            PaintJoystick(item, batch);
            break;
        }
    }
}

} // namespace engine::desktop
