/*
 * Collects shapes and text as one growing list of coloured triangles, kept in the order they were
 * added, so that later ones cover earlier ones when the list is drawn. Text takes the longer path:
 * AddText has it laid out, AddTextBlock asks the font to draw each line, and the font is handed
 * this batch to add its glyphs to. Layout and outline both read the pixel scale, so it has to be
 * set before text is added.
 */
#include "engine/desktop/OverlayBatch.h"

#include "engine/desktop/BitmapFont.h"
#include "engine/desktop/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop
{
namespace
{
constexpr float TWO_PI = 6.2831853f;
const glm::vec3 OUTLINE_RGB{0.06f, 0.07f, 0.11f};
constexpr float OUTLINE_ALPHA = 0.9f;
constexpr float LIGHT_TEXT = 0.5f; // luminance from which text counts as light

float Luminance(const glm::vec4& c)
{
    // Rec. 709 weights, which add up to 1: white gives 1 and pure blue only 0.07. Alpha plays no
    // part.
    return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b;
}
} // namespace

OverlayBatch::OverlayBatch() : m_Font(&BitmapFont::Shared()) {}

void OverlayBatch::SetFont(const OverlayFont* font)
{
    m_Font = font ? font : &BitmapFont::Shared();
}

void OverlayBatch::AddRect(const OverlayRect& r, const glm::vec4& color)
{
    const glm::vec2 a(r.x, r.y), b(r.x + r.width, r.y), c(r.x + r.width, r.y + r.height),
        d(r.x, r.y + r.height);
    // Two triangles sharing the diagonal a-c. The uv keeps its default of -1, which marks the
    // vertices as untextured.
    m_Vertices.insert(m_Vertices.end(),
                      {{a, color}, {b, color}, {c, color}, {a, color}, {c, color}, {d, color}});
}

void OverlayBatch::AddQuad(const std::array<glm::vec2, 4>& c, const glm::vec4& color)
{
    m_Vertices.insert(
        m_Vertices.end(),
        {{c[0], color}, {c[1], color}, {c[2], color}, {c[0], color}, {c[2], color}, {c[3], color}});
}

void OverlayBatch::AddTriangle(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c,
                               const glm::vec4& color)
{
    m_Vertices.insert(m_Vertices.end(), {{a, color}, {b, color}, {c, color}});
}

void OverlayBatch::AddDisc(const glm::vec2& centre, float radius, const glm::vec4& color, int segments)
{
    // Fewer than three slices enclose no area, and zero would divide by zero below.
    segments = std::max(segments, 3);
    for (int i = 0; i < segments; ++i)
    {
        const float a0 = TWO_PI * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = TWO_PI * static_cast<float>(i + 1) / static_cast<float>(segments);
        AddTriangle(centre, centre + radius * glm::vec2(std::cos(a0), std::sin(a0)),
                    centre + radius * glm::vec2(std::cos(a1), std::sin(a1)), color);
    }
}

void OverlayBatch::AddGlyph(const OverlayRect& r, const glm::vec2& uvLow, const glm::vec2& uvHigh,
                            const glm::vec4& color)
{
    const OverlayVertex a{{r.x, r.y}, color, uvLow};
    const OverlayVertex b{{r.x + r.width, r.y}, color, {uvHigh.x, uvLow.y}};
    const OverlayVertex c{{r.x + r.width, r.y + r.height}, color, uvHigh};
    const OverlayVertex d{{r.x, r.y + r.height}, color, {uvLow.x, uvHigh.y}};
    m_Vertices.insert(m_Vertices.end(), {a, b, c, a, c, d});
}

void OverlayBatch::AddText(std::string_view text, const OverlayRect& box, float size, const glm::vec4& color,
                           const glm::vec2& align)
{
    const glm::vec4 outline = TextOutlineColor(color);
    TextFit fit;
    fit.padding = TextPadding(box);
    // Dark text, and light text of alpha 0, gets no outline, and the layout is told so.
    fit.outlined = outline.a > 0.0f;
    fit.pixelScale = m_PixelScale;
    AddTextBlock(LayOutText(*m_Font, text, box, size, align, fit), color, outline);
}

void OverlayBatch::AddTextBlock(const TextBlock& block, const glm::vec4& color, const glm::vec4& outlineColor)
{
    if (block.outline > 0.0f && outlineColor.a > 0.0f)
    {
        // The letters stamped around rings in the outline's colour: rings a few window pixels
        // apart, stamps close enough along each that no gap shows between them.
        const float reach = block.outline * m_PixelScale;
        // For an outline of 2 at pixel scale 2 the reach is 4 window pixels, so there are two
        // rings, with radii 1 and 2.
        const int rings = std::max(1, static_cast<int>(std::ceil(reach / 3.0f)));
        for (int ring = 1; ring <= rings; ++ring)
        {
            const float radius = block.outline * static_cast<float>(ring) / static_cast<float>(rings);
            // One stamp per 1.5 window pixels of circumference: radius 2 at scale 2 gives 17. The
            // upper bound limits the cost, since each stamp draws the whole block again.
            const int stamps =
                std::clamp(static_cast<int>(std::lround(TWO_PI * radius * m_PixelScale / 1.5f)), 8, 32);
            for (int k = 0; k < stamps; ++k)
            {
                const float angle = TWO_PI * static_cast<float>(k) / static_cast<float>(stamps);
                const glm::vec2 offset = radius * glm::vec2(std::cos(angle), std::sin(angle));
                for (const TextLine& line : block.lines)
                    m_Font->DrawLine(line.text, line.pen + offset, block.size, m_PixelScale, outlineColor,
                                     *this);
            }
        }
    }
    // The letters come last, on top of the stamps, which also cover the inside of each letter.
    for (const TextLine& line : block.lines)
        m_Font->DrawLine(line.text, line.pen, block.size, m_PixelScale, color, *this);
}

glm::vec4 TextOutlineColor(const glm::vec4& color)
{
    if (Luminance(color) < LIGHT_TEXT)
        return glm::vec4(0.0f);
    // The outline fades with its text: a text alpha of 0.5 gives 0.45.
    return glm::vec4(OUTLINE_RGB, OUTLINE_ALPHA * color.a);
}

} // namespace engine::desktop
