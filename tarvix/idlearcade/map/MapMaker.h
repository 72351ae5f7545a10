#pragma once
// The map maker, run while authoring: every opaque pixel of the picture whose colour the map data
// lists becomes a floor tile. Tiles are numbered column by column from the bottom left, linked to their
// four grid neighbours and walled on open edges; zone items are placed, each tile group gets its pad
// and price label on its main tile and is chained to the tile that puts it on sale; then every item
// gets its initial state. The result is the world's level configuration (MapLayout); the running map
// only reads it.
#include "engine/core/Result.h"
#include "idlearcade/map/MapLayout.h"
#include "idlearcade/map/MapObject.h"
#include "idlearcade/map/MapPicture.h"

#include <map>
#include <vector>

namespace Tarvix::Tech::IdleArcade
{

class MapMaker
{
public:
    MapMaker(MapObject mapObject, MapPicture picture);

    // Builds the map anew. Fails, naming the file and the pixel or field, on a colour the map data
    // does not list or a setting that names no tile; the previous map is then left as it was.
    engine::Status GenerateFromMap();
    // Initial states: tiles outside every group open, a group on sale (or hidden while lazy), the
    // tiles open from the start opened with their zone items on sale.
    void ResetToInitialState();

    // Debugging: fire the trigger of tile m_DebugUnlockTileNumner, or of zone item
    // m_DebugUnlockZoneNumber on it; show every tile's content. False when there is nothing to fire.
    bool UnlockTile();
    bool UnlockZone();
    void ShowAllDisplayObjects();

    const MapLayout& Layout() const { return m_Layout; }
    const MapObject& Object() const { return m_MapObject; }

    int m_DebugUnlockTileNumner = 0;
    int m_DebugUnlockZoneNumber = 0;

private:
    void Cleanup();
    void LoadTheConfig();
    MapTileData* GenerateTile(int x, int y);
    void CheckForNeighbours();
    void _CheckForNeighboursInternal(MapTileData& tile, int x, int y, int cols, int rows);
    void AddBoundary();
    bool CheckForBoundaryWallSkip(const MapTileData& tile) const;
    void GenerateZones();
    void GenerateUnlockCanvas();

    std::vector<std::string> CheckPixels() const;
    std::vector<std::string> CheckSettings(int tileCount) const;
    int TileAt(int x, int y) const;

    MapObject m_MapObject;
    MapPicture m_Picture;
    std::map<MapColor, const ColorSettings*> m_ColorSettingsDict;
    std::map<int, const ZoneSettings*> m_TileToZoneSettingsDict;
    std::vector<int> m_MapTile2DGrid; // rows * columns, tile number or None
    MapLayout m_Layout;
};

// The library call behind the command: the map built and reset to its initial states.
engine::Result<MapLayout> MakeMap(const MapPicture& picture, const MapObject& mapObject);

} // namespace Tarvix::Tech::IdleArcade
