#pragma once
// How the logical screen (540 x 960 engine pixels) sits in a window of any size: scaled as large
// as it fits, aspect kept, centred, with bars on the spare sides.
#include <glm/glm.hpp>

namespace engine::desktop
{

struct PixelRect
{
    int x = 0; // from the left
    int y = 0; // from the top
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect& other) const
    {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// The screen's rectangle inside a `windowWidth` x `windowHeight` area (window or drawable pixels).
PixelRect FitScreen(int windowWidth, int windowHeight, int screenWidth, int screenHeight);

// A window pixel to engine screen pixels. Points on the bars map outside 0..screen size.
glm::vec2 WindowToScreen(const glm::vec2& window, int windowWidth, int windowHeight, int screenWidth,
                         int screenHeight);

} // namespace engine::desktop
