#pragma once
// Writes what the window shows (the frame just drawn, before it is presented) to a PNG file.
#include "engine/core/Result.h"

#include <string>

namespace engine::desktop
{

// Reads `width` x `height` drawable pixels of the back buffer; fails when the file cannot be written.
// Missing folders on the way are created.
Status WriteScreenshot(const std::string& path, int width, int height);

} // namespace engine::desktop
