#pragma once
// The picture a tiled map is made from: one pixel per grid cell, read from a PNG. Rows count from the
// bottom of the picture, as the floor's rows run away from the camera.
#include "engine/core/Result.h"
#include "idlearcade/map/MapObject.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Tarvix::Tech::IdleArcade
{

struct MapPicture
{
    static constexpr int MaxSide = 128; // a map is a few dozen tiles a side; more is a wrong file

    std::string file; // the name messages use
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba; // top row first, as the file stores it

    // Column x from the left, row y from the bottom.
    MapColor At(int x, int y) const;
};

// Fails naming the file when it is missing, is not a PNG, cannot be decoded, or is larger than
// MaxSide on a side.
engine::Result<MapPicture> ReadMapPicture(const std::filesystem::path& path);
engine::Result<MapPicture> DecodeMapPicture(const std::string& name, const std::string& bytes);

} // namespace Tarvix::Tech::IdleArcade
