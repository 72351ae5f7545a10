/*
 * Turns the bytes of a font into metrics in ems and a glyph atlas, then measures and draws lines
 * from those alone. Load reads the file and passes it to FromBytes, which checks the table
 * directory before the glyph reader follows it, collects advances and kerning, and packs the
 * glyphs of each baked size. MeasureLine and DrawLine then share one path: BakeFor picks the bake,
 * GlyphIndices maps the characters and Walk moves the pen. For the same size and pixelScale, the
 * measured ink therefore matches the quads drawn.
 */
#include "engine/desktop/TrueTypeFont.h"

#include "engine/core/FileRead.h"
#include "engine/desktop/OverlayBatch.h"
#include "engine/desktop/Utf8.h"

#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::desktop
{
namespace
{
constexpr int ATLAS_PADDING = 2; // texels between glyphs, so filtering never reaches a neighbour
// Atlas shapes tried in turn until every bake fits; 2048 is within every GL ES 3.0 device's limit.
constexpr std::pair<int, int> ATLAS_SHAPES[] = {{1024, 1024}, {2048, 1024}, {2048, 2048}};
// Text of 18 window pixels asks for 18 / 1.06 = 16.98 and so uses the 17 bake, slightly enlarged,
// instead of the 24 one.
constexpr float BAKE_TOLERANCE = 1.06f; // a bake this little smaller than the text still serves

// Reads without a bounds check: the caller must know that at + count lies within the bytes. More
// than four bytes would push the first ones out of the value.
std::uint32_t BigEndian(const std::vector<unsigned char>& bytes, std::size_t at, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// The font's own checksum of a table: the sum of its big-endian words, the last one padded with
// zeros; in 'head', the word that adjusts the whole file's sum counts as zero.
std::uint32_t TableSum(const std::vector<unsigned char>& bytes, std::size_t offset, std::size_t length,
                       bool isHead)
{
    // Unsigned on purpose: the checksum is defined modulo 2^32, so overflow simply wraps.
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < length; i += 4)
    {
        std::uint32_t word = 0;
        for (std::size_t k = 0; k < 4; ++k)
            word = (word << 8) | (i + k < length ? bytes[offset + i + k] : 0u);
        // The adjustment is the third word of 'head', at byte 8.
        if (!(isHead && i == 8))
            sum += word;
    }
    return sum;
}

// Whether the font's tables are whole and unchanged: each lies inside the file and matches the
// checksum the directory gives it. The glyph reader follows the tables' offsets unchecked, so a
// file cut short or damaged on disk must not reach it.
bool TablesIntact(const std::vector<unsigned char>& bytes, std::size_t fontStart)
{
    // The fixed header takes 12 bytes, with the table count at byte 4; it must be present before
    // the count is read.
    if (fontStart + 12 > bytes.size())
        return false;
    const std::size_t tables = BigEndian(bytes, fontStart + 4, 2);
    // Each directory record takes 16 bytes, so ten tables need 12 + 160 = 172 bytes from the
    // font's start. Checking that here lets the loop read its records freely.
    if (tables == 0 || fontStart + 12 + 16 * tables > bytes.size())
        return false;
    for (std::size_t i = 0; i < tables; ++i)
    {
        const std::size_t record = fontStart + 12 + 16 * i;
        const std::uint32_t checksum = BigEndian(bytes, record + 4, 4);
        const std::size_t offset = BigEndian(bytes, record + 8, 4);
        const std::size_t length = BigEndian(bytes, record + 12, 4);
        // The offset is tested first so that the subtraction cannot go below zero; comparing
        // offset + length instead could overflow where size_t has 32 bits.
        if (offset > bytes.size() || length > bytes.size() - offset)
            return false;
        const bool isHead = BigEndian(bytes, record, 4) == 0x68656164; // 'head'
        if (TableSum(bytes, offset, length, isHead) != checksum)
            return false;
    }
    return true;
}
} // namespace

Result<TrueTypeFont> TrueTypeFont::Load(const std::string& path)
{
    // Read as the game's content is: a regular file, of bounded size.
    const Result<std::string> read = ReadWholeFile(path, FileKind::Asset);
    if (!read)
        return Result<TrueTypeFont>::Failure("no TrueType font: " + read.Error());
    return FromBytes(std::vector<unsigned char>(read.Value().begin(), read.Value().end()), path);
}

// `bytes` is needed only during the call: `info` points into it, but the returned font holds its
// own metrics and pixels.
Result<TrueTypeFont> TrueTypeFont::FromBytes(const std::vector<unsigned char>& bytes, const std::string& name)
{
    using Failure = Result<TrueTypeFont>;
    // The reader trusts the tables it is pointed at: refuse what is plainly not a font first.
    if (bytes.size() < 64 || stbtt_GetNumberOfFonts(bytes.data()) < 1)
        return Failure::Failure("the font " + name + " is not a TrueType file");
    // A collection may hold several fonts; the first is used, here and in the packing below.
    const int fontStart = stbtt_GetFontOffsetForIndex(bytes.data(), 0);
    if (fontStart < 0 || !TablesIntact(bytes, static_cast<std::size_t>(fontStart)))
        return Failure::Failure("the font " + name +
                                " is cut short or damaged (its tables do not match their checksums)");
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, bytes.data(), fontStart))
        return Failure::Failure("the font " + name + " has tables that cannot be read");
    // Index 0 means that the font lacks the character. '?' is required because GlyphIndices puts
    // it in place of whatever it cannot show.
    if (!stbtt_FindGlyphIndex(&info, 'A') || !stbtt_FindGlyphIndex(&info, '?'))
        return Failure::Failure("the font " + name + " has no Latin letters");

    TrueTypeFont font;
    // Scaling the em to one pixel turns font units into ems: with 2048 units to the em, an advance
    // of 1024 becomes 0.5.
    const float perUnit = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // Without a usable 'H' the cap height keeps its default from the class.
    if (stbtt_GetCodepointBox(&info, 'H', &x0, &y0, &x1, &y1) && y1 > 0)
        font.m_CapHeight = static_cast<float>(y1) * perUnit;
    for (int c = FIRST; c <= LAST; ++c)
    {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info, c, &advance, &bearing);
        font.m_Advance[static_cast<std::size_t>(c - FIRST)] = static_cast<float>(advance) * perUnit;
    }
    font.m_Kerning.assign(static_cast<std::size_t>(COUNT * COUNT), 0.0f);
    // The left glyph picks the row: 'A' (33) before 'V' (54) is at 33 * 95 + 54 = 3189. Walk uses
    // the same formula.
    for (int a = FIRST; a <= LAST; ++a)
        for (int b = FIRST; b <= LAST; ++b)
            font.m_Kerning[static_cast<std::size_t>((a - FIRST) * COUNT + (b - FIRST))] =
                static_cast<float>(stbtt_GetCodepointKernAdvance(&info, a, b)) * perUnit;

    // Sized once and not resized afterwards, because each range keeps a pointer into its element
    // here.
    std::vector<std::array<stbtt_packedchar, COUNT>> packed(BAKED_SIZES.size());
    std::vector<stbtt_pack_range> ranges(BAKED_SIZES.size());
    for (std::size_t i = 0; i < BAKED_SIZES.size(); ++i)
    {
        ranges[i] = stbtt_pack_range{};
        ranges[i].font_size = STBTT_POINT_SIZE(BAKED_SIZES[i]); // the em square, not the line
        ranges[i].first_unicode_codepoint_in_range = FIRST;
        ranges[i].num_chars = COUNT;
        ranges[i].chardata_for_range = packed[i].data();
    }
    bool baked = false;
    for (const auto& [width, height] : ATLAS_SHAPES)
    {
        font.m_Atlas.width = width;
        font.m_Atlas.height = height;
        // Clears whatever a smaller shape left behind when its packing failed partway.
        font.m_Atlas.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, font.m_Atlas.pixels.data(), width, height, 0, ATLAS_PADDING, nullptr))
            break;
        // Succeeds only when the glyphs of all ranges found room; otherwise the next shape is
        // tried from the start.
        baked =
            stbtt_PackFontRanges(&pack, bytes.data(), 0, ranges.data(), static_cast<int>(ranges.size())) != 0;
        stbtt_PackEnd(&pack);
        if (baked)
            break;
    }
    if (!baked)
        return Failure::Failure("the font " + name + " did not fit its glyph atlas");

    // Taken after the loop, since texture coordinates depend on the shape that was accepted.
    const glm::vec2 atlasSize(static_cast<float>(font.m_Atlas.width),
                              static_cast<float>(font.m_Atlas.height));
    font.m_Bakes.resize(BAKED_SIZES.size());
    for (std::size_t i = 0; i < BAKED_SIZES.size(); ++i)
        for (std::size_t g = 0; g < static_cast<std::size_t>(COUNT); ++g)
        {
            const stbtt_packedchar& p = packed[i][g];
            BakedGlyph& glyph = font.m_Bakes[i][g];
            // Dividing by the bake's size gives ems, so one pen position works with any bake: an
            // offset of 3 pixels in the 24 bake is 0.125. Vertical offsets grow downwards from the
            // baseline and are negative above it.
            glyph.low = glm::vec2(p.xoff, p.yoff) / BAKED_SIZES[i];
            glyph.high = glm::vec2(p.xoff2, p.yoff2) / BAKED_SIZES[i];
            glyph.uvLow = glm::vec2(p.x0, p.y0) / atlasSize;
            glyph.uvHigh = glm::vec2(p.x1, p.y1) / atlasSize;
        }
    return Result<TrueTypeFont>::Success(std::move(font));
}

std::size_t TrueTypeFont::BakeFor(float size, float pixelScale)
{
    // Size 20 at a pixelScale of 2 wants 40 / 1.06 = 37.7 and gets the 48 bake, index 4.
    const float wanted = size * pixelScale / BAKE_TOLERANCE;
    for (std::size_t i = 0; i < BAKED_SIZES.size(); ++i)
        if (BAKED_SIZES[i] >= wanted)
            return i;
    // Text larger than the last bake is enlarged from it.
    return BAKED_SIZES.size() - 1;
}

std::vector<int> TrueTypeFont::GlyphIndices(std::string_view line)
{
    std::vector<int> glyphs;
    for (char32_t c : DecodeUtf8(line))
    {
        if (c == '\t')
            c = ' ';
        // Each index ends up within 0 to COUNT - 1, which lets Walk read its tables unchecked. A
        // line break would become '?' too, so text must be split into lines beforehand.
        glyphs.push_back(c >= FIRST && c <= LAST ? static_cast<int>(c) - FIRST : '?' - FIRST);
    }
    return glyphs;
}

// Defined in this source file, which suffices because the private template is used only below.
template <typename Fn>
void TrueTypeFont::Walk(const std::vector<int>& glyphs, Fn&& glyph) const
{
    float pen = 0.0f;
    for (std::size_t i = 0; i < glyphs.size(); ++i)
    {
        const auto g = static_cast<std::size_t>(glyphs[i]);
        glyph(g, pen);
        pen += m_Advance[g];
        // Kerning belongs to a pair, so the last glyph adds none.
        if (i + 1 < glyphs.size())
            pen += m_Kerning[g * COUNT + static_cast<std::size_t>(glyphs[i + 1])];
    }
}

InkBox TrueTypeFont::MeasureLine(std::string_view line, float size, float pixelScale) const
{
    const auto& bake = m_Bakes[BakeFor(size, pixelScale)];
    // Coordinates are relative to a pen at (0, 0) on the baseline. Spaces move the pen but add no
    // ink, so a line of spaces returns this box unchanged.
    InkBox ink;
    Walk(GlyphIndices(line),
         [&](std::size_t g, float pen)
         {
             const BakedGlyph& b = bake[g];
             if (b.high.x <= b.low.x || b.high.y <= b.low.y)
                 return; // a space
             const glm::vec2 low = (glm::vec2(pen, 0.0f) + b.low) * size;
             const glm::vec2 high = (glm::vec2(pen, 0.0f) + b.high) * size;
             if (ink.empty)
                 ink = InkBox{low.x, low.y, high.x, high.y, false};
             ink.left = std::min(ink.left, low.x);
             ink.top = std::min(ink.top, low.y);
             ink.right = std::max(ink.right, high.x);
             ink.bottom = std::max(ink.bottom, high.y);
         });
    return ink;
}

void TrueTypeFont::DrawLine(std::string_view line, const glm::vec2& pen, float size, float pixelScale,
                            const glm::vec4& color, OverlayBatch& batch) const
{
    const auto& bake = m_Bakes[BakeFor(size, pixelScale)];
    Walk(GlyphIndices(line),
         [&](std::size_t g, float x)
         {
             const BakedGlyph& b = bake[g];
             if (b.high.x <= b.low.x || b.high.y <= b.low.y)
                 return;
             // `x` is in ems and `pen` in screen units, so only the em part is scaled by the size.
             const glm::vec2 low = pen + (glm::vec2(x, 0.0f) + b.low) * size;
             const glm::vec2 high = pen + (glm::vec2(x, 0.0f) + b.high) * size;
             batch.AddGlyph({low.x, low.y, high.x - low.x, high.y - low.y}, b.uvLow, b.uvHigh, color);
         });
}

} // namespace engine::desktop
