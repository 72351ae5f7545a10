/*
 * Decodes PNG bytes into a block of RGBA pixels and looks single pixels up in it by grid cell.
 * ReadMapPicture only fetches the bytes; the checks and the decoding happen in DecodeMapPicture,
 * which also takes bytes from memory.
 */
#include "idlearcade/map/MapPicture.h"

#include "engine/core/Assert.h"
#include "engine/core/FileRead.h"

#include <stb/stb_image.h>

#include <cstring>

namespace Tarvix::Tech::IdleArcade
{

MapColor MapPicture::At(int x, int y) const
{
    TARVIX_ASSERT(x >= 0 && x < width && y >= 0 && y < height, "pixel outside the picture");
    // Flips the row, since storage starts at the top: in a picture 4 wide and 10 high, At(1, 0)
    // reads row 9, so its bytes start at (9 * 4 + 1) * 4 = 148.
    const std::size_t row = static_cast<std::size_t>(height - 1 - y);
    const std::size_t at = (row * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
}

engine::Result<MapPicture> DecodeMapPicture(const std::string& name, const std::string& bytes)
{
    using Out = engine::Result<MapPicture>;
    // stb_image also decodes other formats, such as JPEG, whose lossy colours would not match the
    // map's colours exactly; the signature keeps them out.
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < sizeof signature || std::memcmp(bytes.data(), signature, sizeof signature) != 0)
        return Out::Failure(name + ": not a PNG picture");
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    int channels = 0;
    // Only the header is read here, so an oversized picture is refused before memory for its
    // pixels is taken.
    if (!stbi_info_from_memory(data, size, &width, &height, &channels))
        return Out::Failure(name + ": cannot read the PNG (" + stbi_failure_reason() + ")");
    if (width > MapPicture::MaxSide || height > MapPicture::MaxSide)
        return Out::Failure(name + ": " + std::to_string(width) + " x " + std::to_string(height) +
                            " pixels is larger than a map allows (" + std::to_string(MapPicture::MaxSide) +
                            " x " + std::to_string(MapPicture::MaxSide) + ")");
    // The final 4 makes stb_image deliver RGBA whatever the file holds, which At relies on;
    // `channels` still receives the file's own count.
    stbi_uc* pixels = stbi_load_from_memory(data, size, &width, &height, &channels, 4);
    if (pixels == nullptr)
        return Out::Failure(name + ": cannot decode the PNG (" + stbi_failure_reason() + ")");
    MapPicture picture;
    picture.file = name;
    picture.width = width;
    picture.height = height;
    picture.rgba.assign(pixels,
                        pixels + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    // The buffer belongs to stb_image and is released once its pixels are copied.
    stbi_image_free(pixels);
    return Out::Success(std::move(picture));
}

engine::Result<MapPicture> ReadMapPicture(const std::filesystem::path& path)
{
    engine::Result<std::string> bytes = engine::ReadWholeFile(path, engine::FileKind::Asset);
    if (!bytes)
        return bytes.As<MapPicture>();
    return DecodeMapPicture(path.filename().string(), *bytes);
}

} // namespace Tarvix::Tech::IdleArcade
