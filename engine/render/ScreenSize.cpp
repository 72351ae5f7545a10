/*
 * Keeps one screen size for the process, returned by value and held to at least 1 x 1.
 */
#include "engine/render/ScreenSize.h"

#include <algorithm>

namespace engine
{
namespace
{
ScreenSize g_Screen;
}

ScreenSize GetScreenSize()
{
    return g_Screen;
}

void SetScreenSize(int width, int height)
{
    g_Screen.width = std::max(width, 1);
    g_Screen.height = std::max(height, 1);
}

} // namespace engine
