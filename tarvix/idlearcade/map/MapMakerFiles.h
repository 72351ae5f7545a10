#pragma once
// The map maker over files, as `tarvix mapmaker PICTURE MAPDATA OUT` runs it: the picture and the map
// data read, the map built and reset, the debugging steps asked for applied, and the level
// configuration written whole (a temporary file renamed at the end, so a failure leaves no half file).
#include "engine/core/Result.h"

#include <filesystem>
#include <optional>
#include <string>

namespace Tarvix::Tech::IdleArcade
{

struct MapMakerRequest
{
    std::filesystem::path picture;
    std::filesystem::path mapData;
    std::filesystem::path out;
    // First copy the label and pad placements of the existing OUT back into MAPDATA (rewritten).
    bool copyPlacements = false;
    std::optional<int> unlockTile = std::nullopt; // debugging: fire this tile's trigger after the reset
    std::optional<int> unlockZone =
        std::nullopt;       // debugging: open this zone item (by its place on unlockTile)
    bool showAll = false;   // debugging: every tile's content shown
    bool listTiles = false; // the summary also lists every tile's content
};

// On success the summary for the terminal; on failure every problem, naming file and pixel or field.
engine::Result<std::string> RunMapMaker(const MapMakerRequest& request);

} // namespace Tarvix::Tech::IdleArcade
