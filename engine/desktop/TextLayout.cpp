/*
 * Fits text into a box by trial: lines are placed at a candidate size, their ink is measured, and
 * the size changes until the ink fits. LayOutText splits the text at its line breaks and asks
 * ShrinkToFit for an unwrapped size; when that loses too much, it searches for a larger size at
 * which the lines from Wrap fit. Arrange does the placing in both cases, so the block that Fits
 * judges is built the same way as the one returned. Layout holds only its inputs and changes none
 * of them, so trials don't affect each other.
 */
#include "engine/desktop/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop
{
namespace
{
constexpr float MIN_SIZE = 3.0f;    // smaller than this nobody reads it: leave it out
constexpr float WRAP_BELOW = 0.75f; // shrinking to less than this of the size tries wrapping
constexpr float FIT_SLACK = 1e-3f;  // rounding in the sums of glyph boxes
constexpr int SHRINK_STEPS = 24;
constexpr int WRAP_SEARCH_STEPS = 10;

struct Inner
{
    float left, top, right, bottom;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t end = text.find('\n', start);
        // A trailing break gives a last empty line and an empty text gives one, so the result
        // holds at least one entry; Arrange relies on that.
        lines.emplace_back(text.substr(start, end == std::string_view::npos ? text.npos : end - start));
        if (end == std::string_view::npos)
            return lines;
        start = end + 1;
    }
}

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size())
    {
        // Runs of spaces count as one separator, and leading or trailing ones vanish; a line of
        // spaces alone gives no words.
        while (i < line.size() && line[i] == ' ')
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Keeps a reference to the font, so the font must outlive it.
class Layout
{
public:
    Layout(const OverlayFont& font, const Inner& inner, const glm::vec2& align, const TextFit& fit)
        : m_Font(font), m_Inner(inner), m_Align(align), m_Fit(fit)
    {
    }

    float Outline(float size) const { return m_Fit.outlined ? TextOutlineWidth(size) : 0.0f; }

    // The lines placed at `size`, then moved inside the inner box where alignment alone would
    // let ink (a descender, an outline) stick out.
    TextBlock Arrange(const std::vector<std::string>& lines, float size, bool wrapped) const
    {
        TextBlock block;
        block.size = size;
        block.outline = Outline(size);
        block.wrapped = wrapped;
        const float cap = m_Font.CapHeight(size);
        const float gap = TEXT_LINE_SPACING * size;
        // Measured from the top of the first line's capitals to the last baseline: three lines at
        // size 20 with a cap height of 14 make 14 + 24 * 2 = 62. `lines` must not be empty, since
        // size() - 1 is unsigned and would wrap around.
        const float height = cap + gap * static_cast<float>(lines.size() - 1);
        const float top = m_Inner.top + (m_Inner.Height() - height) * m_Align.y;
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            const InkBox ink = m_Font.MeasureLine(lines[i], size, m_Fit.pixelScale);
            const float baseline = top + cap + gap * static_cast<float>(i);
            // A blank line adds no TextLine, but its index still counts in the baseline, so the
            // gap it makes is kept.
            if (ink.empty)
                continue;
            // Subtracting ink.left aligns the visible edge instead of the pen, which the first
            // glyph's bearing may set apart.
            const float x = m_Inner.left + (m_Inner.Width() - ink.Width()) * m_Align.x - ink.left;
            block.lines.push_back(TextLine{lines[i], glm::vec2(x, baseline)});
            const InkBox placed{x + ink.left - block.outline, baseline + ink.top - block.outline,
                                x + ink.right + block.outline, baseline + ink.bottom + block.outline, false};
            // The first line replaces the starting box, whose coordinates would otherwise enter
            // the minimum and maximum below.
            if (block.ink.empty)
                block.ink = placed;
            block.ink.left = std::min(block.ink.left, placed.left);
            block.ink.top = std::min(block.ink.top, placed.top);
            block.ink.right = std::max(block.ink.right, placed.right);
            block.ink.bottom = std::max(block.ink.bottom, placed.bottom);
        }
        if (block.ink.empty)
            return block;
        // One shift serves the whole block, so the spacing and the alignment between its lines
        // survive.
        const glm::vec2 shift(Into(block.ink.left, block.ink.right, m_Inner.left, m_Inner.right),
                              Into(block.ink.top, block.ink.bottom, m_Inner.top, m_Inner.bottom));
        for (TextLine& line : block.lines)
            line.pen += shift;
        block.ink.left += shift.x;
        block.ink.right += shift.x;
        block.ink.top += shift.y;
        block.ink.bottom += shift.y;
        return block;
    }

    bool Fits(const TextBlock& block) const
    {
        // Comparing extents is enough because Arrange has already moved the ink inside wherever it
        // can be.
        return block.ink.empty || (block.ink.Width() <= m_Inner.Width() + FIT_SLACK &&
                                   block.ink.Height() <= m_Inner.Height() + FIT_SLACK);
    }

    // The largest size up to `size` at which `lines` fit unwrapped; 0 when none does.
    float ShrinkToFit(const std::vector<std::string>& lines, float size) const
    {
        for (int step = 0; step < SHRINK_STEPS && size >= MIN_SIZE; ++step)
        {
            const TextBlock block = Arrange(lines, size, false);
            if (Fits(block))
                return size;
            // Ink grows almost in step with the size; the outline's bounds make it a little less.
            const float ratio =
                std::min(m_Inner.Width() / block.ink.Width(), m_Inner.Height() / block.ink.Height());
            // The upper bound makes each failed try shrink by at least 3 percent, so the loop
            // cannot stall; the lower one stops a single step from overshooting. Ink 160 wide in a
            // room of 100 gives 0.625, taking size 40 to 25.
            size *= std::clamp(ratio, 0.5f, 0.97f);
        }
        return 0.0f;
    }

    // Greedy wrapping at spaces to the inner width at `size`.
    std::vector<std::string> Wrap(const std::vector<std::string>& paragraphs, float size) const
    {
        // MeasureLine leaves the outline out, so both its sides come off the room here.
        const float room = m_Inner.Width() - 2.0f * Outline(size);
        std::vector<std::string> lines;
        for (const std::string& paragraph : paragraphs)
        {
            std::string line;
            for (const std::string& word : Words(paragraph))
            {
                const std::string longer = line.empty() ? word : line + " " + word;
                // A word wider than the room still gets a line of its own and is not split; Fits
                // then rejects that size.
                if (!line.empty() && m_Font.MeasureLine(longer, size, m_Fit.pixelScale).Width() > room)
                {
                    lines.push_back(line);
                    line = word;
                }
                else
                    line = longer;
            }
            // Also runs for a paragraph without words, so blank lines survive wrapping.
            lines.push_back(line);
        }
        return lines;
    }

private:
    // How far [low, high] must move to lie inside [min, max]; centred when it cannot.
    static float Into(float low, float high, float min, float max)
    {
        // Tested first, because ink larger than the room would pass one edge whichever way it was
        // pushed; centring shares the excess between both sides.
        if (high - low > max - min)
            return (min + max - low - high) * 0.5f;
        if (low < min)
            return min - low;
        if (high > max)
            return max - high;
        return 0.0f;
    }

    const OverlayFont& m_Font;
    Inner m_Inner;
    glm::vec2 m_Align;
    TextFit m_Fit;
};
} // namespace

float TextOutlineWidth(float size)
{
    // Size 40 gives 2.8; sizes up to about 14 get 1 and those above about 71 get 5.
    return std::clamp(size * 0.07f, 1.0f, 5.0f);
}

float TextPadding(const OverlayRect& box)
{
    // The shorter side decides: a box of 200 by 50 gets 5.
    return std::clamp(0.1f * std::min(box.width, box.height), 2.0f, 8.0f);
}

TextBlock LayOutText(const OverlayFont& font, std::string_view text, const OverlayRect& box, float size,
                     const glm::vec2& align, const TextFit& fit)
{
    const Inner inner{box.x + fit.padding, box.y + fit.padding, box.x + box.width - fit.padding,
                      box.y + box.height - fit.padding};
    if (text.empty() || size < MIN_SIZE || inner.Width() <= 0.0f || inner.Height() <= 0.0f)
        return {};
    const Layout layout(font, inner, align, fit);
    const std::vector<std::string> paragraphs = SplitLines(text);
    const float single = layout.ShrinkToFit(paragraphs, size);
    const bool hasSpaces = text.find(' ') != std::string_view::npos;
    // Also true when `single` is 0, so text that fits on no single line still gets its chance at
    // wrapping. For an asked size of 40, wrapping is tried below 30.
    if (single < WRAP_BELOW * size && hasSpaces)
    {
        // The largest size at which the wrapped text fits, between the one-line size and the
        // asked one: more lines need less width, but each costs height.
        float low = std::max(single, MIN_SIZE), high = size;
        const auto fitsWrapped = [&](float s)
        { return layout.Fits(layout.Arrange(layout.Wrap(paragraphs, s), s, true)); };
        if (fitsWrapped(high))
            low = high;
        else
            for (int step = 0; step < WRAP_SEARCH_STEPS; ++step)
            {
                // `high` is a size that failed, while `low` moves up only to sizes that passed.
                // Ten halvings narrow a range of 20 to about 0.02.
                const float mid = 0.5f * (low + high);
                (fitsWrapped(mid) ? low : high) = mid;
            }
        // The starting `low` may never have been tested, hence the second check. Wrapping must
        // also gain more than 5 percent, or the unwrapped lines are kept.
        if (low > single * 1.05f && fitsWrapped(low))
            return layout.Arrange(layout.Wrap(paragraphs, low), low, true);
    }
    if (single <= 0.0f)
        return {};
    return layout.Arrange(paragraphs, single, false);
}

} // namespace engine::desktop
