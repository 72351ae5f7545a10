/*
 * Both directions of the mapping rest on one rectangle: FitScreen computes it and WindowToScreen
 * inverts it, so drawing and pointer positions agree.
 */
#include "engine/desktop/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine::desktop
{

PixelRect FitScreen(int windowWidth, int windowHeight, int screenWidth, int screenHeight)
{
    if (windowWidth <= 0 || windowHeight <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return PixelRect{};
    // The tighter axis decides: 540 x 960 in a 1080 x 1080 window gives min(2, 1.125), so the
    // rectangle is 608 x 1080 at x = 236.
    const double scale = std::min(static_cast<double>(windowWidth) / screenWidth,
                                  static_cast<double>(windowHeight) / screenHeight);
    PixelRect rect;
    // A very thin window still gets one pixel; zero is kept for input that can't be fitted.
    rect.width = std::max(1, static_cast<int>(std::lround(screenWidth * scale)));
    rect.height = std::max(1, static_cast<int>(std::lround(screenHeight * scale)));
    rect.x = (windowWidth - rect.width) / 2;
    rect.y = (windowHeight - rect.height) / 2;
    return rect;
}

glm::vec2 WindowToScreen(const glm::vec2& window, int windowWidth, int windowHeight, int screenWidth,
                         int screenHeight)
{
    const PixelRect fit = FitScreen(windowWidth, windowHeight, screenWidth, screenHeight);
    // Returns the point unchanged instead of dividing by zero.
    if (fit.width == 0 || fit.height == 0)
        return window;
    return glm::vec2((window.x - static_cast<float>(fit.x)) * static_cast<float>(screenWidth) /
                         static_cast<float>(fit.width),
                     (window.y - static_cast<float>(fit.y)) * static_cast<float>(screenHeight) /
                         static_cast<float>(fit.height));
}

} // namespace engine::desktop
