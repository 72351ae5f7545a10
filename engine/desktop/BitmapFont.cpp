#include "engine/desktop/BitmapFont.h"

#include "engine/desktop/OverlayBatch.h"
#include "engine/desktop/Utf8.h"

#include <stb/stb_easy_font.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine::desktop
{
namespace
{
constexpr float FONT_CAP_HEIGHT = 7.0f;     // the font's capitals are 7 units tall, top at 0
constexpr float UNITS_PER_FONT_SIZE = 0.1f; // so capitals take 0.7 of the font size

// The font only knows printable ASCII; anything else would read past its tables.
std::string Printable(std::string_view text)
{
    std::string clean;
    for (char32_t c : DecodeUtf8(text))
        clean.push_back(c >= 32 && c <= 126 ? static_cast<char>(c) : '?');
    return clean;
}

struct FontVertex
{
    float x, y, z;
    unsigned char color[4];
};

// The font's quads for `line` at the origin, in font units, four corners each.
std::vector<FontVertex> FontQuads(std::string_view line)
{
    std::string clean = Printable(line);
    std::vector<FontVertex> quads(clean.size() * 64 + 64); // a character needs far fewer than 16 quads
    const int count = stb_easy_font_print(0.0f, 0.0f, clean.data(), nullptr, quads.data(),
                                          static_cast<int>(quads.size() * sizeof(FontVertex)));
    quads.resize(static_cast<std::size_t>(count) * 4);
    return quads;
}
} // namespace

float BitmapFont::CapHeight(float size) const
{
    return size * UNITS_PER_FONT_SIZE * FONT_CAP_HEIGHT;
}

InkBox BitmapFont::MeasureLine(std::string_view line, float size, float) const
{
    const std::vector<FontVertex> quads = FontQuads(line);
    InkBox ink;
    if (quads.empty())
        return ink;
    const float unit = size * UNITS_PER_FONT_SIZE;
    ink = InkBox{1e9f, 1e9f, -1e9f, -1e9f, false};
    for (const FontVertex& v : quads)
    {
        ink.left = std::min(ink.left, v.x * unit);
        ink.right = std::max(ink.right, v.x * unit);
        ink.top = std::min(ink.top, (v.y - FONT_CAP_HEIGHT) * unit);
        ink.bottom = std::max(ink.bottom, (v.y - FONT_CAP_HEIGHT) * unit);
    }
    return ink;
}

void BitmapFont::DrawLine(std::string_view line, const glm::vec2& pen, float size, float,
                          const glm::vec4& color, OverlayBatch& batch) const
{
    const std::vector<FontVertex> quads = FontQuads(line);
    const float unit = size * UNITS_PER_FONT_SIZE;
    const glm::vec2 top(pen.x, pen.y - FONT_CAP_HEIGHT * unit);
    for (std::size_t q = 0; q + 3 < quads.size(); q += 4)
    {
        std::array<glm::vec2, 4> corners;
        for (std::size_t k = 0; k < 4; ++k)
            corners[k] = top + glm::vec2(quads[q + k].x, quads[q + k].y) * unit;
        batch.AddQuad(corners, color);
    }
}

const BitmapFont& BitmapFont::Shared()
{
    static const BitmapFont font;
    return font;
}

} // namespace engine::desktop
