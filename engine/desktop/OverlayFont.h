#pragma once
// A typeface the overlay draws text with. Sizes are font sizes in screen pixels: the em square,
// of which capitals take about 0.7. `pixelScale` is window pixels per screen pixel: a font of
// baked bitmaps draws from the ones nearest the size the text has in the window.
#include <glm/glm.hpp>

#include <string_view>

namespace engine::desktop
{

class OverlayBatch;

// Where a line's glyphs put ink, from its pen start on the baseline (y down: `top` is negative).
struct InkBox
{
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    bool empty = true; // nothing drawn (an empty or all-blank line)

    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

class OverlayFont
{
public:
    virtual ~OverlayFont() = default;

    // The height of a capital above the baseline.
    virtual float CapHeight(float size) const = 0;
    // One line (no line breaks) drawn with its pen starting at (0, 0) on the baseline.
    virtual InkBox MeasureLine(std::string_view line, float size, float pixelScale) const = 0;
    virtual void DrawLine(std::string_view line, const glm::vec2& pen, float size, float pixelScale,
                          const glm::vec4& color, OverlayBatch& batch) const = 0;
};

} // namespace engine::desktop
