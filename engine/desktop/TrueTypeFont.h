#pragma once
// Text from a TrueType font file, drawn from an atlas of glyph bitmaps. The glyphs are baked once
// at a ladder of sizes a square root of two apart; a line is drawn from the smallest bake at least
// as large as the text is in the window, so glyphs are only ever shrunk a little and stay sharp at
// any window size without baking again. Printable ASCII; any other character shows as '?'.
#include "engine/core/Result.h"
#include "engine/desktop/OverlayFont.h"

#include <array>
#include <string>
#include <vector>

namespace engine::desktop
{

// One channel of coverage (0 none, 255 full), rows from the top.
struct FontAtlasImage
{
    int width = 0;
    int height = 0;
    std::vector<unsigned char> pixels;
};

class TrueTypeFont : public OverlayFont
{
public:
    // Em sizes in window pixels that the glyphs are baked at.
    static constexpr std::array<float, 8> BAKED_SIZES{12, 17, 24, 34, 48, 68, 96, 136};

    static Result<TrueTypeFont> Load(const std::string& path);
    // `name` says where the bytes came from, for the error text.
    static Result<TrueTypeFont> FromBytes(const std::vector<unsigned char>& bytes, const std::string& name);

    const FontAtlasImage& Atlas() const { return m_Atlas; }

    float CapHeight(float size) const override { return m_CapHeight * size; }
    InkBox MeasureLine(std::string_view line, float size, float pixelScale) const override;
    void DrawLine(std::string_view line, const glm::vec2& pen, float size, float pixelScale,
                  const glm::vec4& color, OverlayBatch& batch) const override;

    // The bake a line of this size in the window is drawn from (an index into BAKED_SIZES).
    static std::size_t BakeFor(float size, float pixelScale);

private:
    static constexpr int FIRST = 32; // ' '
    static constexpr int LAST = 126; // '~'
    static constexpr int COUNT = LAST - FIRST + 1;

    // Where one glyph of one bake lies: its quad in ems from the pen, and in the atlas (0..1).
    struct BakedGlyph
    {
        glm::vec2 low{0.0f}, high{0.0f};
        glm::vec2 uvLow{0.0f}, uvHigh{0.0f};
    };

    // Indices into the glyph tables; a character the font does not carry maps to '?'.
    static std::vector<int> GlyphIndices(std::string_view line);
    // Calls `glyph(index, penX)` for each glyph, penX in ems.
    template <typename Fn>
    void Walk(const std::vector<int>& glyphs, Fn&& glyph) const;

    float m_CapHeight = 0.7f;                           // ems
    std::array<float, COUNT> m_Advance{};               // ems
    std::vector<float> m_Kerning;                       // COUNT x COUNT, ems, left glyph major
    std::vector<std::array<BakedGlyph, COUNT>> m_Bakes; // one per BAKED_SIZES entry
    FontAtlasImage m_Atlas;
};

} // namespace engine::desktop
