#pragma once
// How text is fitted into a rectangle. Explicit line breaks are kept. The ink, outline included,
// stays inside the rectangle less `padding` on every side: the text keeps its size when it fits,
// is wrapped at spaces when shrinking it to one line would cost more than a quarter of its size
// and wrapping keeps it larger, and is shrunk otherwise. Text that cannot fit even at a tiny size
// is left out rather than drawn over its neighbours.
#include "engine/desktop/OverlayBatch.h"
#include "engine/desktop/OverlayFont.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::desktop
{

// Lines are this many font sizes apart.
constexpr float TEXT_LINE_SPACING = 1.2f;

struct TextFit
{
    float padding = 4.0f;    // screen pixels kept free inside the rectangle on every side
    bool outlined = false;   // an outline of TextOutlineWidth(size) is part of the ink
    float pixelScale = 1.0f; // window pixels per screen pixel (which bake a font draws from)
};

struct TextLine
{
    std::string text;
    glm::vec2 pen{0.0f}; // the start of its baseline
};

struct TextBlock
{
    float size = 0.0f;    // the font size it is drawn at
    float outline = 0.0f; // the outline's width; 0 for none
    std::vector<TextLine> lines;
    InkBox ink; // on the screen, outline included
    bool wrapped = false;

    bool Empty() const { return lines.empty(); }
};

// `align`: (0, 0) top-left, (0.5, 0.5) centred, (1, 1) bottom-right; vertically the capitals'
// block is placed, so labels with and without descenders sit alike.
TextBlock LayOutText(const OverlayFont& font, std::string_view text, const OverlayRect& box, float size,
                     const glm::vec2& align, const TextFit& fit);

// The outline's width for a font size: thick enough to read over a busy scene, never a blob.
float TextOutlineWidth(float size);
// The padding kept inside a rectangle of that size: a little more for larger ones.
float TextPadding(const OverlayRect& box);

} // namespace engine::desktop
