/*
 * Reads the frame from the currently bound read framebuffer, turns it into top-down RGB rows and
 * encodes them as a PNG; it needs a current OpenGL context.
 */
#include "engine/desktop/Screenshot.h"

#include "engine/desktop/GlHeaders.h"

#include <stb/stb_image_write.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace engine::desktop
{

Status WriteScreenshot(const std::string& path, int width, int height)
{
    if (width <= 0 || height <= 0)
        return Status::Failure("the window has no pixels to write");
    const std::filesystem::path target(path);
    std::error_code ec;
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    // ec stays clear when the path has no folder part, so a bare file name passes straight
    // through.
    if (ec)
        return Status::Failure("cannot create " + target.parent_path().string() + ": " + ec.message());
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    std::vector<unsigned char> rgba(w * h * 4);
    // Rows are packed without padding, as the w * h * 4 buffer assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // OpenGL rows run bottom-up; pictures run top-down. Alpha is dropped: the window is opaque.
    std::vector<unsigned char> rgb(w * h * 3);
    // With h = 3, picture row 0 comes from OpenGL row 2, and row 2 from row 0.
    for (std::size_t row = 0; row < h; ++row)
        for (std::size_t col = 0; col < w; ++col)
            for (std::size_t c = 0; c < 3; ++c)
                rgb[(row * w + col) * 3 + c] = rgba[((h - 1 - row) * w + col) * 4 + c];
    if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3))
        return Status::Failure("cannot write " + path);
    return Status::Success();
}

} // namespace engine::desktop
