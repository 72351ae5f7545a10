/*
 * Paints hand-built UI draw items into an OverlayBatch and measures the triangles that come out,
 * rather than a rendered picture. Item supplies a plain white or coloured item, a test sets the
 * fields it is about, and PaintUI turns the item into vertices. Area and BoundsOf then reduce
 * those vertices to a covered area or a box that can be compared with hand-worked numbers. The
 * tint test skips painting and calls StateTint directly. Coordinates are screen pixels with y
 * growing downwards, so the bottom of a rectangle has the larger y.
 */
#include "engine/desktop/UIPainter.h"

#include "engine/desktop/TextLayout.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace engine::desktop;

// Named, not anonymous: this file shares a unity batch with others that use the same short names.
namespace uipaintertest
{
// The corners run top left, top right, bottom right, bottom left, and they must agree with the
// rectangle because the item carries both. Changing rect afterwards would leave the corners
// behind.
UIDrawItem Item(UIDrawKind kind, ScreenRect r, glm::vec4 color = glm::vec4(1.0f))
{
    UIDrawItem item;
    item.kind = kind;
    item.rect = r;
    item.corners = {glm::vec2(r.x, r.y), glm::vec2(r.x + r.width, r.y), r.Max(),
                    glm::vec2(r.x, r.y + r.height)};
    item.color = color;
    return item;
}

// Area covered by the batch's triangles in `color` (every triangle if no colour is given).
float Area(const OverlayBatch& batch, const glm::vec4* color = nullptr)
{
    // Each three vertices form one triangle, whose area is half the absolute cross product of two
    // sides, so winding does not matter. Overlapping triangles are counted once each, not merged.
    // The colour filter reads the first vertex alone and compares floats exactly.
    float area = 0.0f;
    const auto& v = batch.Vertices();
    for (std::size_t i = 0; i + 2 < v.size(); i += 3)
    {
        if (color && v[i].color != *color)
            continue;
        const glm::vec2 a = v[i + 1].position - v[i].position;
        const glm::vec2 b = v[i + 2].position - v[i].position;
        area += 0.5f * std::abs(a.x * b.y - a.y * b.x);
    }
    return area;
}

struct Bounds
{
    // The limits start inverted so that the first vertex replaces both. An empty batch keeps them
    // inverted, which would pass a check that the drawing lies inside some box.
    glm::vec2 low{1e9f}, high{-1e9f};
};

Bounds BoundsOf(const OverlayBatch& batch)
{
    Bounds b;
    for (const OverlayVertex& v : batch.Vertices())
    {
        b.low = glm::min(b.low, v.position);
        b.high = glm::max(b.high, v.position);
    }
    return b;
}

TEST(UIPainter, ControlStateTintsTheColour)
{
    // Red starts at 1, so the red channel of the result is the tint factor itself. The flags pile
    // up through the test: highlighted stays set when pressed is added, and both are still set
    // when the control is switched off.
    UIDrawItem item = Item(UIDrawKind::Image, {0, 0, 10, 10}, glm::vec4(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(StateTint(item, item.color), item.color);
    item.highlighted = true;
    const glm::vec4 hovered = StateTint(item, item.color);
    item.pressed = true;
    const glm::vec4 pressed = StateTint(item, item.color);
    EXPECT_LT(pressed.r, hovered.r);
    EXPECT_LT(hovered.r, 1.0f);
    EXPECT_EQ(pressed.a, 1.0f);
    item.interactable = false;
    EXPECT_EQ(StateTint(item, item.color).a, 0.5f) << "a switched-off control fades";
}

struct FillCase
{
    FillMethod method;
    float amount;
    float coveredFraction;
};

TEST(UIPainter, ImagesFillByTheirMethod)
{
    // The item is 80 by 80, 6400 in area, so a fraction of 0.625 must cover 4000. As a radial fill
    // that is 225 degrees, which takes the sweep past two full quarters and into the third.
    const FillCase cases[] = {
        {FillMethod::Horizontal, 0.3f, 0.3f},    {FillMethod::Vertical, 0.6f, 0.6f},
        {FillMethod::Radial360, 0.25f, 0.25f},   {FillMethod::Radial360, 0.5f, 0.5f},
        {FillMethod::Radial360, 0.625f, 0.625f}, {FillMethod::Radial360, 1.0f, 1.0f},
        {FillMethod::Horizontal, 0.0f, 0.0f},
    };
    for (const FillCase& c : cases)
    {
        UIDrawItem item = Item(UIDrawKind::Image, {100, 200, 80, 80});
        item.fillMethod = c.method;
        item.fillAmount = c.amount;
        OverlayBatch batch;
        PaintUI({item}, batch);
        EXPECT_NEAR(Area(batch), 6400.0f * c.coveredFraction, 1.0f)
            << static_cast<int>(c.method) << " at " << c.amount;
    }
}

TEST(UIPainter, HorizontalFillsStartLeftAndVerticalFillsStartAtTheBottom)
{
    // A quarter of the 80 width is 20, so the fill ends at x 120. A quarter of the 40 height is
    // 10, measured up from the bottom edge at 240 to 230. The first half leaves fillMethod at its
    // default, which has to be horizontal.
    UIDrawItem item = Item(UIDrawKind::Image, {100, 200, 80, 40});
    item.fillAmount = 0.25f;
    OverlayBatch across;
    PaintUI({item}, across);
    EXPECT_EQ(BoundsOf(across).low.x, 100.0f);
    EXPECT_EQ(BoundsOf(across).high.x, 120.0f);
    item.fillMethod = FillMethod::Vertical;
    OverlayBatch up;
    PaintUI({item}, up);
    EXPECT_EQ(BoundsOf(up).high.y, 240.0f);
    EXPECT_EQ(BoundsOf(up).low.y, 230.0f);
}

TEST(UIPainter, TextsFollowTheirAlignmentInsideTheirRectangle)
{
    const ScreenRect box{100, 100, 300, 80};
    const float pad = TextPadding({100, 100, 300, 80});
    const struct
    {
        TextAlignment alignment;
        bool left, top, right, bottom; // which edges the text meets, padding kept
    } cases[] = {
        {TextAlignment::TopLeft, true, true, false, false},
        {TextAlignment::BottomRight, false, false, true, true},
        {TextAlignment::Left, true, false, false, false},
    };
    for (const auto& c : cases)
    {
        UIDrawItem item = Item(UIDrawKind::Text, box, glm::vec4(0, 0, 0, 1));
        item.text = "Score";
        item.fontSize = 20.0f;
        item.alignment = c.alignment;
        OverlayBatch batch;
        PaintUI({item}, batch);
        const Bounds b = BoundsOf(batch);
        // Comparing two booleans checks both directions: the text must meet the edges marked true
        // and must stay off those marked false. With Left, for example, neither the top nor the
        // bottom edge may be touched.
        EXPECT_EQ(std::abs(b.low.x - (100.0f + pad)) < 0.01f, c.left);
        EXPECT_EQ(std::abs(b.low.y - (100.0f + pad)) < 0.01f, c.top);
        EXPECT_EQ(std::abs(b.high.x - (400.0f - pad)) < 0.01f, c.right);
        EXPECT_EQ(std::abs(b.high.y - (180.0f - pad)) < 0.01f, c.bottom);
        EXPECT_NEAR(b.high.y - b.low.y, batch.Font().CapHeight(20.0f), 0.01f) << "the size kept";
    }
}

TEST(UIPainter, ALabelTooLargeForItsButtonStaysInsideIt)
{
    UIDrawItem item = Item(UIDrawKind::Text, {0, 0, 200, 60});
    item.text = "CONTINUE WITHOUT REWARD";
    item.fontSize = 40.0f;
    OverlayBatch batch;
    PaintUI({item}, batch);
    // Without this check an empty batch would pass, since its inverted bounds satisfy all four
    // comparisons below.
    ASSERT_FALSE(batch.Empty());
    const Bounds b = BoundsOf(batch);
    EXPECT_GE(b.low.x, 0.0f);
    EXPECT_GE(b.low.y, 0.0f);
    EXPECT_LE(b.high.x, 200.0f);
    EXPECT_LE(b.high.y, 60.0f);
}

TEST(UIPainter, SliderHandleSitsAtTheValue)
{
    // The track runs from x 100 to 300, so a value of 0.75 belongs at 100 + 0.75 * 200 = 250. If
    // no vertex leaves the track's band, the start values average to 0 and the test fails.
    UIDrawItem item = Item(UIDrawKind::Slider, {100, 500, 200, 20});
    item.fillAmount = 0.75f;
    OverlayBatch batch;
    PaintUI({item}, batch);
    // The handle is the only thing reaching beyond the track's top and bottom.
    float handleLeft = 1e9f, handleRight = -1e9f;
    for (const OverlayVertex& v : batch.Vertices())
        if (v.position.y < 499.0f || v.position.y > 521.0f)
        {
            handleLeft = std::min(handleLeft, v.position.x);
            handleRight = std::max(handleRight, v.position.x);
        }
    EXPECT_NEAR((handleLeft + handleRight) * 0.5f, 250.0f, 0.5f);
}

TEST(UIPainter, ToggleShowsItsStateAndDropdownItsCaption)
{
    UIDrawItem toggle = Item(UIDrawKind::Toggle, {0, 0, 40, 40});
    OverlayBatch off, on;
    PaintUI({toggle}, off);
    toggle.isOn = true;
    PaintUI({toggle}, on);
    EXPECT_GT(on.Vertices().size(), off.Vertices().size());
    // The mark lies on top of the box, yet Area adds overlapping triangles, so its 400 shows up as
    // a plain increase.
    EXPECT_NEAR(Area(on), Area(off) + 20.0f * 20.0f, 0.5f) << "a mark half the box wide";

    UIDrawItem dropdown = Item(UIDrawKind::Dropdown, {0, 0, 300, 60}, glm::vec4(0, 0, 0, 1));
    dropdown.text = "Normal";
    dropdown.fontSize = 28.0f;
    OverlayBatch withText, empty;
    PaintUI({dropdown}, withText);
    dropdown.text.clear();
    PaintUI({dropdown}, empty);
    // Black is the item's own colour, used here to pick out the caption's triangles from the rest
    // of the dropdown.
    const glm::vec4 black(0, 0, 0, 1);
    EXPECT_GT(Area(withText, &black), 0.0f);
    EXPECT_EQ(Area(empty, &black), 0.0f);
}

TEST(UIPainter, JoystickDrawsItsBaseAndKnob)
{
    // The base is centred on (200, 700) with radius 100, so its bounds reach x 100 and y 800,
    // while the knob stays within them. The knob is told apart by its alpha of 0.75. Its area
    // tolerance leaves room for a circle built from straight-edged triangles.
    UIDrawItem item = Item(UIDrawKind::Joystick, {100, 600, 200, 200});
    item.knob = glm::vec2(250, 700);
    OverlayBatch batch;
    PaintUI({item}, batch);
    const Bounds b = BoundsOf(batch);
    EXPECT_NEAR(b.low.x, 100.0f, 0.01f);
    EXPECT_NEAR(b.high.y, 800.0f, 0.01f);
    const glm::vec4 knob(1, 1, 1, 0.75f);
    EXPECT_NEAR(Area(batch, &knob), 3.14159f * 40.0f * 40.0f, 40.0f);
}
} // namespace uipaintertest
