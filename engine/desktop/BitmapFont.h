#pragma once
// The built-in stroke font: always there, so text still shows when no TrueType font can be read.
// Printable ASCII only; any other character shows as '?'.
#include "engine/desktop/OverlayFont.h"

namespace engine::desktop
{

class BitmapFont : public OverlayFont
{
public:
    float CapHeight(float size) const override;
    InkBox MeasureLine(std::string_view line, float size, float pixelScale) const override;
    void DrawLine(std::string_view line, const glm::vec2& pen, float size, float pixelScale,
                  const glm::vec4& color, OverlayBatch& batch) const override;

    // The one instance an overlay batch starts with.
    static const BitmapFont& Shared();
};

} // namespace engine::desktop
