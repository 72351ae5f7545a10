/*
 * Builds small UI trees and compares the screen rectangles they resolve to with values worked out
 * by hand, on a 540 x 960 screen whose y axis points down. Parameterised cases cover anchors,
 * pivot, offset and size directly under a canvas; the other tests cover nesting, scale, rotation,
 * nested canvases and a changed screen size. Each rect is resolved on demand from its scene
 * object, so no frame has to be run first.
 */
#include "support/UITestScene.h"

#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UITree.h"

#include <gtest/gtest.h>

using namespace engine;

namespace
{
// Compares within a thousandth of a pixel, since anchors, scale and rotation go through float
// arithmetic.
void ExpectRect(const ScreenRect& r, float x, float y, float w, float h)
{
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

// One rect and the screen area it should take up. On an axis where the two anchors differ, size is
// added to the span between them, so a negative size leaves margins: 540 - 40 gives a width of
// 500.
struct LayoutCase
{
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, offset, size;
    ScreenRect expected; // inside a 540 x 960 canvas
};

// Serves both the parameterised test and the plain ones. The plain tests have no parameter, so
// they must not call GetParam.
class UILayoutTest : public ::testing::TestWithParam<LayoutCase>
{
protected:
    World world;
    SceneObject* canvas = nullptr;
    void SetUp() override
    {
        canvas = world.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    // Uses everything in the case but the expected rect, which is why the plain tests can leave
    // that as empty braces.
    UIRect* AddRect(SceneObject* parent, const LayoutCase& c)
    {
        SceneObject* o = world.CreateObject(c.name, parent);
        UIRect* r = o->AddComponent<UIRect>();
        r->anchorMin = c.anchorMin;
        r->anchorMax = c.anchorMax;
        r->pivot = c.pivot;
        r->size = c.size;
        r->SetOffset(c.offset);
        return r;
    }
};
} // namespace

TEST_P(UILayoutTest, ResolvesAgainstTheWholeScreen)
{
    const LayoutCase& c = GetParam();
    UIRect* r = AddRect(canvas, c);
    const ScreenRect got = ResolveFrame(r->GetSceneObject()).Bounds();
    ExpectRect(got, c.expected.x, c.expected.y, c.expected.width, c.expected.height);
}

// The pivot point lands on the anchor plus the offset, and the rect extends around it. For
// bottomRightCorner that is (540 - 10, 960 - 20) = (530, 940); with the pivot at the rect's own
// lower right corner, its top left is (530 - 100, 940 - 50) = (430, 890).
INSTANTIATE_TEST_SUITE_P(
    Anchors, UILayoutTest,
    ::testing::Values(
        LayoutCase{
            "centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {220, 455, 100, 50}},
        LayoutCase{"topLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        LayoutCase{"bottomRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {430, 890, 100, 50}},
        LayoutCase{
            "topCentreHangingDown", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, 30}, {200, 80}, {170, 30, 200, 80}},
        LayoutCase{
            "stretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -100}, {20, 50, 500, 860}},
        LayoutCase{
            "bottomBarStretchedAcross", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 120}, {0, 840, 540, 120}}),
    [](const ::testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

TEST_F(UILayoutTest, NestedRectsResolveThroughTheirParents)
{
    UIRect* panel = AddRect(canvas, {"panel", {0, 0}, {0, 0}, {0, 0}, {100, 200}, {300, 400}, {}});
    UIRect* inner =
        AddRect(&panel->GetSceneObject(), {"inner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 60}, {}});
    // A grouping object without a rect covers its parent, so its children lay out in the panel.
    SceneObject* group = world.CreateObject("group", &panel->GetSceneObject());
    UIRect* grouped = AddRect(group, {"grouped", {0, 0}, {1, 0}, {0, 0}, {0, 0}, {0, 40}, {}});

    // The panel's lower right corner is (400, 600). Taking off the 10-pixel inset and the inner
    // size gives a top left of (340, 530).
    ExpectRect(ResolveFrame(inner->GetSceneObject()).Bounds(), 100 + 300 - 10 - 50, 200 + 400 - 10 - 60, 50,
               60);
    // The anchors run from 0 to 1 across, so the width is the panel's 300, while the height is the
    // plain 40.
    ExpectRect(ResolveFrame(grouped->GetSceneObject()).Bounds(), 100, 200, 300, 40);

    // Moving the parent's transform moves the children with it.
    panel->GetTransform().SetLocalPosition(glm::vec3(0.0f, 0.0f, 0.0f));
    // The zero position replaced the one that came from the offset (100, 200), so the panel now
    // starts at the screen's corner and the inner rect at (240, 330).
    ExpectRect(ResolveFrame(inner->GetSceneObject()).Bounds(), 300 - 10 - 50, 400 - 10 - 60, 50, 60);
}

TEST_F(UILayoutTest, ParentScaleScalesChildrenAboutThePivot)
{
    UIRect* button =
        AddRect(canvas, {"button", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {}});
    UIRect* icon =
        AddRect(&button->GetSceneObject(), {"icon", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20}, {}});
    button->GetTransform().SetLocalScale(glm::vec3(2.0f, 2.0f, 0.0f));

    // The centre pivot stays at (270, 480) while the size doubles to 400 x 200, which puts the top
    // left at (70, 380).
    ExpectRect(ResolveFrame(button->GetSceneObject()).Bounds(), 270 - 200, 480 - 100, 400, 200);
    // The parent's scale doubles the icon's offset as well as its size: 10 becomes 20 and 20
    // becomes 40.
    ExpectRect(ResolveFrame(icon->GetSceneObject()).Bounds(), 70 + 20, 380 + 20, 40, 40);
}

TEST_F(UILayoutTest, RotationTurnsCounterClockwiseOnScreen)
{
    // With the pivot halfway down the left edge, the needle turns about (100, 100). Local points
    // count from its top left, so (50, 5) is the middle of the far end.
    UIRect* needle = AddRect(canvas, {"needle", {0, 0}, {0, 0}, {0, 0.5f}, {100, 100}, {50, 10}, {}});
    needle->GetTransform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, 90.0f));
    const UIFrame frame = ResolveFrame(needle->GetSceneObject());
    // The needle pointed right from (100, 100); a quarter turn counter-clockwise points it up.
    const glm::vec2 tip = frame.ToScreen(glm::vec2(50.0f, 5.0f));
    EXPECT_NEAR(tip.x, 100.0f, 1e-3f);
    EXPECT_NEAR(tip.y, 50.0f, 1e-3f);
    ExpectRect(frame.Bounds(), 95, 50, 10, 50);
    EXPECT_TRUE(frame.Contains(glm::vec2(100.0f, 60.0f)));
    // This point lies inside the needle before it is turned, so it catches a hit test that ignores
    // rotation.
    EXPECT_FALSE(frame.Contains(glm::vec2(130.0f, 100.0f)));
}

TEST_F(UILayoutTest, CanvasesCoverTheScreenWhateverTheirTransformAndNesting)
{
    // The offset position, the 10-pixel rect and the 100 x 100 panel around the nested canvas
    // would each shrink or shift the result if a canvas took its area from them.
    canvas->GetTransform().SetLocalPosition(glm::vec3(500.0f, 500.0f, 0.0f));
    canvas->AddComponent<UIRect>()->size = glm::vec2(10.0f);
    UIRect* full = AddRect(canvas, {"full", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {}});
    UIRect* panel = AddRect(canvas, {"panel", {0, 0}, {0, 0}, {0, 0}, {50, 50}, {100, 100}, {}});
    SceneObject* nested = world.CreateObject("nested", &panel->GetSceneObject());
    nested->AddComponent<Canvas>();
    UIRect* inNested = AddRect(nested, {"inNested", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {}});

    ExpectRect(ResolveFrame(full->GetSceneObject()).Bounds(), 0, 0, 540, 960);
    ExpectRect(ResolveFrame(inNested->GetSceneObject()).Bounds(), 0, 0, 540, 960);
}

TEST_F(UILayoutTest, FollowsTheScreenSize)
{
    UIRect* corner = AddRect(canvas, {"corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10}, {}});
    Screen::SetSize(1080, 1920);
    const ScreenRect big = ResolveFrame(corner->GetSceneObject()).Bounds();
    // The screen size is shared by all worlds, so it is put back before the checks; the big result
    // was already stored.
    Screen::SetSize(540, 960);
    ExpectRect(big, 1070, 1910, 10, 10);
    EXPECT_FLOAT_EQ(Screen::SmallerSide(), 540.0f);
}
