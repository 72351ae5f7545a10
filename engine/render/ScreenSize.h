#pragma once
// The logical screen in engine pixels: origin top-left, y down. The game is laid out for
// 540 x 960 whatever the window's size; the desktop backend scales the window to it.
// One size for the process, like the device's screen.
namespace engine
{

constexpr int DEFAULT_SCREEN_WIDTH = 540;
constexpr int DEFAULT_SCREEN_HEIGHT = 960;

struct ScreenSize
{
    int width = DEFAULT_SCREEN_WIDTH;
    int height = DEFAULT_SCREEN_HEIGHT;

    float Aspect() const
    {
        return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    }
};

ScreenSize GetScreenSize();
// Sizes below one pixel are raised to one.
void SetScreenSize(int width, int height);

} // namespace engine
