/*
 * Runs the map maker from files to file: it reads the picture and map data, builds a MapLayout,
 * applies the requested debugging steps and writes the result as JSON. Each step returns at its
 * first failed call, so the layout is written only when the steps before it succeeded. The summary
 * text is gathered along the way and reaches the caller only on success.
 */
#include "idlearcade/map/MapMakerFiles.h"

#include "engine/core/AtomicFile.h"
#include "idlearcade/map/MapMaker.h"
#include "idlearcade/map/MapPlacements.h"

namespace Tarvix::Tech::IdleArcade
{
namespace
{
using Out = engine::Result<std::string>;

// Joins with commas, so 3 and 7 give "3,7"; an empty list gives "-" so that the column in the tile
// line is never blank.
std::string Numbers(const std::vector<int>& numbers)
{
    std::string text;
    for (int n : numbers)
    {
        if (!text.empty())
            text += ',';
        text += std::to_string(n);
    }
    return text.empty() ? "-" : text;
}

std::string TileLine(const MapTileData& tile)
{
    std::string line = "tile " + std::to_string(tile.ItemId) + " at (" + std::to_string(tile.x) + ", " +
                       std::to_string(tile.y) + ") " + tile.PlaceholderTile + "/" + tile.DisplayTemplate +
                       " " + NameOf(tile.State) + " neighbours";
    for (int side = 0; side < MapSideCount; ++side)
    {
        // Missing neighbours are negative (None is -1) and print as "-".
        const int n = tile.Neighbours[static_cast<std::size_t>(side)];
        line +=
            std::string(" ") + NameOf(static_cast<MapSide>(side)) + "=" + (n < 0 ? "-" : std::to_string(n));
    }
    line += " walls";
    for (const MapWall& wall : tile.BoundaryRefs)
        line += " " + wall.name;
    line +=
        " zones " + Numbers(tile.ZoneItems) + " dependents " + Numbers(tile.DependentItemsToNotifyOnUnlock);
    if (tile.UnlockTrigger != MapTileData::None)
        line += " pad " + std::to_string(tile.UnlockTrigger);
    return line;
}

// Changes mapObject in memory as well as on disk, so the build that follows already uses the
// copied placements. The file is rewritten before that build, and a later failure does not undo
// it.
engine::Status CopyPlacements(const MapMakerRequest& request, MapObject& mapObject, std::string& summary)
{
    engine::Result<MapLayout> built = LoadMapLayout(request.out);
    if (!built)
        return engine::Status::Failure(built.Error());
    const int copied = CopyPlacementsToMapObject(*built, mapObject);
    if (engine::Status written = engine::WriteFileAtomic(request.mapData, MapObjectJson(mapObject)); !written)
        return written;
    summary += "copied the label and pad of " + std::to_string(copied) + " tile groups from " +
               request.out.filename().string() + " into " + request.mapData.filename().string() + "\n";
    return engine::Status::Success();
}

// A zone number counts only together with a tile number; alone it has no effect. When both are
// given, only the zone item opens and the tile's own trigger is not fired.
engine::Status ApplyDebugging(const MapMakerRequest& request, MapMaker& maker)
{
    if (request.unlockTile)
    {
        maker.m_DebugUnlockTileNumner = *request.unlockTile;
        if (request.unlockZone)
        {
            maker.m_DebugUnlockZoneNumber = *request.unlockZone;
            if (!maker.UnlockZone())
                return engine::Status::Failure("tile " + std::to_string(*request.unlockTile) +
                                               " has no zone item " + std::to_string(*request.unlockZone));
        }
        else if (!maker.UnlockTile())
            return engine::Status::Failure("tile " + std::to_string(*request.unlockTile) +
                                           " carries no tile group's pad to fire");
    }
    if (request.showAll)
        maker.ShowAllDisplayObjects();
    return engine::Status::Success();
}
} // namespace

engine::Result<std::string> RunMapMaker(const MapMakerRequest& request)
{
    engine::Result<MapPicture> picture = ReadMapPicture(request.picture);
    if (!picture)
        return picture.As<std::string>();
    engine::Result<MapObject> mapObject = LoadMapObject(request.mapData);
    if (!mapObject)
        return mapObject.As<std::string>();
    std::string summary;
    // Has to come first: it reads the previous layout from the output path, which is overwritten
    // below, and the maker takes its own copy of the map data when constructed.
    if (request.copyPlacements)
        if (engine::Status copied = CopyPlacements(request, *mapObject, summary); !copied)
            return copied.As<std::string>();
    MapMaker maker(*mapObject, *picture);
    if (engine::Status built = maker.GenerateFromMap(); !built)
        return built.As<std::string>();
    maker.ResetToInitialState();
    // Follows the reset, which would otherwise overwrite the tile states that the debugging steps
    // set.
    if (engine::Status debugged = ApplyDebugging(request, maker); !debugged)
        return debugged.As<std::string>();
    // A copy, because the maker gives only const access and the file name must still be filled in.
    MapLayout layout = maker.Layout();
    layout.file = request.out.filename().string();
    if (engine::Status written = engine::WriteFileAtomic(request.out, MapLayoutJson(layout)); !written)
        return written.As<std::string>();
    if (request.listTiles)
        for (const MapTileData& tile : layout.tiles)
            summary += TileLine(tile) + "\n";
    summary += request.out.string() + ": " + std::to_string(layout.tiles.size()) + " tiles from " +
               std::to_string(layout.width) + " x " + std::to_string(layout.height) + " pixels, " +
               std::to_string(layout.zones.size()) + " zone items, " +
               std::to_string(layout.triggers.size()) + " tile groups\n";
    return Out::Success(summary);
}

} // namespace Tarvix::Tech::IdleArcade
