#pragma once
// Writes what the window shows (the frame just drawn, before it is presented) to a PNG file.
#include <string>

namespace engine::desktop
{

// Reads `width` x `height` drawable pixels of the back buffer; false (with `error`) when the
// file cannot be written. Missing folders on the way are created.
bool WriteScreenshot(const std::string& path, int width, int height, std::string& error);

} // namespace engine::desktop
