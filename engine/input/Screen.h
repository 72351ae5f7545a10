#pragma once
// The logical screen in pixels: origin top-left, y down, 540 x 960 (portrait) unless the backend
// says otherwise. UI layout and finger positions are both in these pixels; the desktop backend
// converts window pixels to them. The size is the one the cameras use (engine/render/ScreenSize.h),
// so a finger, a UI rectangle and a screen-point ray always agree.
#include <glm/glm.hpp>

namespace engine
{

class Screen
{
public:
    static int Width();
    static int Height();
    static glm::vec2 Size();
    // Sizes below one pixel are raised to one.
    static void SetSize(int width, int height);
    // The smaller of width and height: the unit of screen-scaled finger movement.
    static float SmallerSide();
};

} // namespace engine
