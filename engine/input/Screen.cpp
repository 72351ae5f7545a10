/*
 * Forwards to the render side's screen size and keeps no copy, so a change made there is seen at
 * once.
 */
#include "engine/input/Screen.h"

#include "engine/render/ScreenSize.h"

#include <algorithm>

namespace engine
{

int Screen::Width()
{
    return GetScreenSize().width;
}

int Screen::Height()
{
    return GetScreenSize().height;
}

glm::vec2 Screen::Size()
{
    const ScreenSize s = GetScreenSize();
    return glm::vec2(static_cast<float>(s.width), static_cast<float>(s.height));
}

void Screen::SetSize(int width, int height)
{
    SetScreenSize(width, height);
}

float Screen::SmallerSide()
{
    // The floor of one keeps callers that divide by this, such as Finger::ScaledDelta, from
    // dividing by zero.
    const ScreenSize s = GetScreenSize();
    return static_cast<float>(std::max(1, std::min(s.width, s.height)));
}

} // namespace engine
