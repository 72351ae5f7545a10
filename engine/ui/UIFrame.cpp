/*
 * Computes where elements land on the screen and maps points both ways. ScreenFrame starts the
 * chain, Child multiplies the parent's matrix by the element's own layout, and the queries read
 * the resulting matrix and size. Contains works in local space, so a rotated element is tested
 * against its true rectangle and not its upright bounds.
 */
#include "engine/ui/UIFrame.h"

#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/ui/UIRect.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
glm::mat3 Translation(glm::vec2 t)
{
    glm::mat3 m(1.0f);
    // glm stores columns, so m[2] is the third column, which shifts points whose third component
    // is 1.
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

glm::mat3 Scaling(glm::vec2 s)
{
    glm::mat3 m(1.0f);
    m[0][0] = s.x;
    m[1][1] = s.y;
    return m;
}

// Counter-clockwise as seen on the screen, whose y axis points down.
glm::mat3 Rotation(float degrees)
{
    const float r = glm::radians(degrees);
    const float c = std::cos(r);
    const float s = std::sin(r);
    glm::mat3 m(1.0f);
    // At 90 degrees the x axis (1, 0) maps to (0, -1), which is up on the screen.
    m[0] = glm::vec3(c, -s, 0.0f); // image of the x axis
    m[1] = glm::vec3(s, c, 0.0f);  // image of the y axis
    return m;
}
} // namespace

UIFrame UIFrame::ScreenFrame()
{
    UIFrame f;
    f.size = Screen::Size();
    return f;
}

UIFrame UIFrame::Child(const UIRect& rect) const
{
    const Transform& t = rect.GetTransform();
    const glm::vec2 spanMin = rect.anchorMin * size;
    const glm::vec2 spanMax = rect.anchorMax * size;
    const glm::vec2 span = spanMax - spanMin;
    UIFrame child;
    // size is added to the anchor span: in a parent 400 wide, anchors 0.25 and 0.75 span 200, and
    // a size of -20 leaves 180. The result never goes below zero.
    child.size = glm::max(span + rect.size, glm::vec2(0.0f));
    const glm::vec3& p = t.LocalPosition();
    // Where the pivot lands in the parent: with that span starting at 100, pivot 0.5 and a local
    // position of 10, x is 210.
    const glm::vec2 reference = spanMin + span * rect.pivot + glm::vec2(p.x, p.y);

    glm::mat3 local = Translation(reference);
    const glm::quat& q = t.LocalRotation();
    // q and -q are the same rotation, hence the absolute value. Turns under about 0.16 degrees are
    // skipped.
    if (std::abs(q.w) < 0.999999f)
        local = local * Rotation(t.LocalEulerAngles().z);
    const glm::vec3& s = t.LocalScale();
    if (s.x != 1.0f || s.y != 1.0f)
        local = local * Scaling(glm::vec2(s.x, s.y));
    // Products act on a point from right to left, so this shift comes first: it puts the pivot at
    // the origin, and scale and rotation then work around it.
    local = local * Translation(-rect.pivot * child.size);
    child.toScreen = toScreen * local;
    return child;
}

glm::vec2 UIFrame::ToScreen(glm::vec2 local) const
{
    const glm::vec3 p = toScreen * glm::vec3(local, 1.0f);
    return glm::vec2(p.x, p.y);
}

bool UIFrame::ToLocal(glm::vec2 screen, glm::vec2& local) const
{
    const glm::mat2 linear{glm::vec2(toScreen[0]), glm::vec2(toScreen[1])};
    const float det = glm::determinant(linear);
    // Inverting would divide by this determinant. `local` is left unwritten here, so callers must
    // check the result before using it.
    if (std::abs(det) < 1e-12f)
        return false;
    local = glm::inverse(linear) * (screen - glm::vec2(toScreen[2]));
    return true;
}

bool UIFrame::Contains(glm::vec2 screen) const
{
    glm::vec2 local;
    if (!ToLocal(screen, local))
        return false;
    // A small tolerance keeps the edges inside despite rounding in rotated frames.
    const float eps = 1e-3f;
    return local.x >= -eps && local.y >= -eps && local.x <= size.x + eps && local.y <= size.y + eps;
}

std::array<glm::vec2, 4> UIFrame::Corners() const
{
    return {ToScreen(glm::vec2(0.0f, 0.0f)), ToScreen(glm::vec2(size.x, 0.0f)), ToScreen(size),
            ToScreen(glm::vec2(0.0f, size.y))};
}

ScreenRect UIFrame::Bounds() const
{
    const auto corners = Corners();
    glm::vec2 lo = corners[0];
    glm::vec2 hi = corners[0];
    for (const glm::vec2& c : corners)
    {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return ScreenRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 UIFrame::Scale() const
{
    // Column lengths ignore rotation: a frame scaled by 2 and turned by 90 degrees still gives (2,
    // 2).
    return glm::vec2(glm::length(glm::vec2(toScreen[0])), glm::length(glm::vec2(toScreen[1])));
}

} // namespace engine
