#include "engine/desktop/OverlayBatch.h"

#include <stb/stb_easy_font.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::desktop
{
namespace
{
constexpr float FONT_CAP_HEIGHT = 7.0f;   // the font's capitals are 7 units tall
constexpr float FONT_LINE_HEIGHT = 12.0f; // and its lines 12 apart

// The font only knows printable ASCII; anything else would read past its tables.
std::string Printable(const std::string& text)
{
    std::string clean = text;
    for (char& c : clean)
        if (c != '\n' && (c < 32 || c > 126))
            c = '?';
    return clean;
}

struct FontVertex
{
    float x, y, z;
    unsigned char color[4];
};

// The font's quads for `text` at the origin, in font units, four corners each.
std::vector<FontVertex> FontQuads(const std::string& text)
{
    std::string clean = Printable(text);
    std::vector<FontVertex> quads(clean.size() * 64 + 64); // a character needs far fewer than 16 quads
    const int count = stb_easy_font_print(0.0f, 0.0f, clean.data(), nullptr, quads.data(),
                                          static_cast<int>(quads.size() * sizeof(FontVertex)));
    quads.resize(static_cast<std::size_t>(count) * 4);
    return quads;
}
} // namespace

void OverlayBatch::AddRect(const OverlayRect& r, const glm::vec4& color)
{
    const glm::vec2 a(r.x, r.y), b(r.x + r.width, r.y), c(r.x + r.width, r.y + r.height),
        d(r.x, r.y + r.height);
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
    segments = std::max(segments, 3);
    for (int i = 0; i < segments; ++i)
    {
        const float a0 = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 6.2831853f * static_cast<float>(i + 1) / static_cast<float>(segments);
        AddTriangle(centre, centre + radius * glm::vec2(std::cos(a0), std::sin(a0)),
                    centre + radius * glm::vec2(std::cos(a1), std::sin(a1)), color);
    }
}

void OverlayBatch::AddText(const std::string& text, float x, float y, float pixelHeight,
                           const glm::vec4& color)
{
    const std::vector<FontVertex> quads = FontQuads(text);
    const float scale = pixelHeight / FONT_CAP_HEIGHT;
    for (std::size_t q = 0; q + 3 < quads.size(); q += 4)
    {
        glm::vec2 corner[4];
        for (std::size_t k = 0; k < 4; ++k)
            corner[k] = glm::vec2(x + quads[q + k].x * scale, y + quads[q + k].y * scale);
        m_Vertices.insert(m_Vertices.end(), {{corner[0], color},
                                             {corner[1], color},
                                             {corner[2], color},
                                             {corner[0], color},
                                             {corner[2], color},
                                             {corner[3], color}});
    }
}

void OverlayBatch::AddTextCentred(const std::string& text, const OverlayRect& box, float pixelHeight,
                                  const glm::vec4& color)
{
    AddTextInBox(text, box, pixelHeight, color, glm::vec2(0.5f));
}

void OverlayBatch::AddTextInBox(const std::string& text, const OverlayRect& box, float pixelHeight,
                                const glm::vec4& color, const glm::vec2& align)
{
    const glm::vec2 size = MeasureText(text, pixelHeight);
    AddText(text, box.x + (box.width - size.x) * align.x, box.y + (box.height - size.y) * align.y,
            pixelHeight, color);
}

glm::vec2 OverlayBatch::MeasureText(const std::string& text, float pixelHeight)
{
    const std::vector<FontVertex> quads = FontQuads(text);
    if (quads.empty())
        return glm::vec2(0.0f);
    // The drawn extent, not the advance: the gap after the last letter would skew centring.
    float right = 0.0f;
    for (const FontVertex& v : quads)
        right = std::max(right, v.x);
    const auto breaks = static_cast<float>(std::count(text.begin(), text.end(), '\n'));
    const float scale = pixelHeight / FONT_CAP_HEIGHT;
    return glm::vec2(right * scale, pixelHeight + breaks * FONT_LINE_HEIGHT * scale);
}

} // namespace engine::desktop
