/*
 * Turns a picture and its map data into a MapLayout, first building the map and then setting its
 * states. GenerateFromMap checks the pixels, numbers the tiles and only then checks the settings,
 * because these refer to tiles by number. The later steps link neighbours, walls, zone items and
 * triggers through numbers that index the layout's vectors, and they use the settings' tile
 * numbers without a range test because CheckSettings has passed them. ResetToInitialState relies
 * on the same checks, so it needs a successful build first.
 */
#include "idlearcade/map/MapMaker.h"

#include "engine/core/Log.h"
#include "idlearcade/map/MapLayoutChains.h"

#include <algorithm>
#include <set>

namespace Tarvix::Tech::IdleArcade
{
namespace
{
// Bounds the report: a large picture in an unlisted colour would otherwise give one message per
// pixel.
constexpr std::size_t MaxPixelErrors = 10;

std::string Joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += (text.empty() ? "" : "\n") + line;
    return text;
}

struct WallPlacement
{
    MapSide side;
    const char* name;
    glm::vec3 direction; // the edge's direction from the tile's centre
    float yawDegrees;
};

// Each direction must match the grid step in _CheckForNeighboursInternal: Up is x - 1 there and -X
// here, Left is y - 1 there and -Z here. If the two disagree, walls stand on edges that have a
// neighbour. A tile's walls are added in the order of these rows.
const WallPlacement Walls[MapSideCount] = {
    {MapSide::Left, "L-Boundary", {0.0f, 0.0f, -1.0f}, 0.0f},
    {MapSide::Right, "R-Boundary", {0.0f, 0.0f, 1.0f}, 0.0f},
    {MapSide::Up, "U-Boundary", {-1.0f, 0.0f, 0.0f}, 90.0f},
    {MapSide::Down, "D-Boundary", {1.0f, 0.0f, 0.0f}, -90.0f},
};
} // namespace

MapMaker::MapMaker(MapObject mapObject, MapPicture picture)
    : m_MapObject(std::move(mapObject)), m_Picture(std::move(picture))
{
}

engine::Status MapMaker::GenerateFromMap()
{
    LoadTheConfig();
    // Runs before Cleanup, so an unlisted colour returns with the earlier layout still in place.
    std::vector<std::string> errors = CheckPixels();
    if (!errors.empty())
        return engine::Status::Failure(Joined(errors));
    Cleanup();
    const int columns = m_Picture.width;
    const int rows = m_Picture.height;
    m_MapTile2DGrid.assign(static_cast<std::size_t>(columns * rows), MapTileData::None);
    // The column loop must stay outside, since the visiting order gives the tile numbers that the
    // settings use. In a full 2 x 2 picture (0, 0) is tile 0, (0, 1) is 1, (1, 0) is 2 and (1, 1)
    // is 3. The grid itself is stored row by row, so (1, 0) lands at index 0 * 2 + 1 = 1.
    for (int x = 0; x < columns; ++x)
        for (int y = 0; y < rows; ++y)
            if (MapTileData* tile = GenerateTile(x, y))
                m_MapTile2DGrid[static_cast<std::size_t>(y * columns + x)] = tile->ItemId;
    errors = CheckSettings(static_cast<int>(m_Layout.tiles.size()));
    if (!errors.empty())
    {
        Cleanup();
        return engine::Status::Failure(Joined(errors));
    }
    // Neighbours come before walls, because AddBoundary reads a missing neighbour as an open edge.
    CheckForNeighbours();
    AddBoundary();
    GenerateZones();
    GenerateUnlockCanvas();
    return engine::Status::Success();
}

// Starts from a default layout and copies in the map-wide values. The layout's file name stays
// empty here; RunMapMaker sets it on its own copy.
void MapMaker::Cleanup()
{
    m_Layout = MapLayout();
    m_Layout.picture = m_Picture.file;
    m_Layout.Spacing = m_MapObject.Spacing;
    m_Layout.width = m_Picture.width;
    m_Layout.height = m_Picture.height;
    m_Layout.UnlockUITemplate = m_MapObject.UnlockUITemplate;
    m_Layout.MapTileUnlockTriggerTemplate = m_MapObject.MapTileUnlockTriggerTemplate;
    m_Layout.BoundaryObject = m_MapObject.BoundaryObject;
    m_MapTile2DGrid.clear();
}

// Both tables point into the vectors of m_MapObject, so those must not change while the tables are
// in use. When two entries share a colour or a tile number, the later one wins.
void MapMaker::LoadTheConfig()
{
    m_ColorSettingsDict.clear();
    m_TileToZoneSettingsDict.clear();
    for (const ColorSettings& settings : m_MapObject.ColorSettings)
        m_ColorSettingsDict[settings.Color] = &settings;
    for (const ZoneSettings& settings : m_MapObject.ZoneSettings)
        m_TileToZoneSettingsDict[settings.TileNumber] = &settings;
}

std::vector<std::string> MapMaker::CheckPixels() const
{
    std::vector<std::string> errors;
    std::string listed;
    for (const ColorSettings& settings : m_MapObject.ColorSettings)
        listed += (listed.empty() ? "" : ", ") + ColorText(settings.Color);
    for (int row = 0; row < m_Picture.height; ++row)
        for (int x = 0; x < m_Picture.width; ++x)
        {
            // Rows are counted from the top for the message, while At counts from the bottom: in a
            // picture 4 pixels high, row 0 reads y = 3.
            const MapColor color = m_Picture.At(x, m_Picture.height - 1 - row);
            if (color[3] == 0 || m_ColorSettingsDict.count(color) != 0)
                continue;
            if (errors.size() == MaxPixelErrors)
                return errors;
            errors.push_back(m_Picture.file + ": pixel (" + std::to_string(x) + ", " + std::to_string(row) +
                             ") from the top left has colour " + ColorText(color) + ", which " +
                             m_MapObject.file + " does not list (listed: " + listed +
                             "; a transparent pixel is no tile)");
        }
    return errors;
}

// Collects the problems instead of stopping at the first, so one run reports them together. Valid
// numbers run from 0 to tileCount - 1: with 5 tiles, 4 passes and 5 is reported.
std::vector<std::string> MapMaker::CheckSettings(int tileCount) const
{
    std::vector<std::string> errors;
    const auto check = [&](const std::string& field, int tile)
    {
        if (tile < 0 || tile >= tileCount)
            errors.push_back(m_MapObject.file + ": field \"" + field + "\": no tile " + std::to_string(tile) +
                             " (the map has " + std::to_string(tileCount) + " tiles, 0 to " +
                             std::to_string(tileCount - 1) + ")");
    };
    if (tileCount == 0)
        errors.push_back(m_Picture.file + ": no pixel of a listed colour, so the map has no tile");
    for (std::size_t i = 0; i < m_MapObject.ZoneSettings.size(); ++i)
        check("zones[" + std::to_string(i) + "].tile", m_MapObject.ZoneSettings[i].TileNumber);
    std::map<int, std::size_t> groupOfTile;
    for (std::size_t i = 0; i < m_MapObject.TileUnlockSettings.size(); ++i)
    {
        const TileUnlockSettings& group = m_MapObject.TileUnlockSettings[i];
        const std::string at = "groups[" + std::to_string(i) + "]";
        // GenerateUnlockCanvas takes the first tile of a group as its main tile, so an empty group
        // has to be refused here.
        if (group.TileNumbers.empty())
            errors.push_back(m_MapObject.file + ": field \"" + at +
                             ".tiles\": a tile group needs at least one tile");
        for (std::size_t j = 0; j < group.TileNumbers.size(); ++j)
        {
            const int tile = group.TileNumbers[j];
            check(at + ".tiles[" + std::to_string(j) + "]", tile);
            // The map remembers which group first claimed a tile. With groups[0] holding 1 and 2
            // and groups[1] holding 2, the second claim is not added and the message names
            // groups[0]. A tile repeated within one group is caught the same way.
            const auto [found, added] = groupOfTile.emplace(tile, i);
            if (!added)
                errors.push_back(m_MapObject.file + ": field \"" + at + ".tiles[" + std::to_string(j) +
                                 "]\": tile " + std::to_string(tile) + " is already in groups[" +
                                 std::to_string(found->second) + "]");
        }
        check(at + ".dependentTile", group.DependentTile);
    }
    for (std::size_t i = 0; i < m_MapObject.TileToBeAvailableAtStart.size(); ++i)
        check("openAtStart[" + std::to_string(i) + "]", m_MapObject.TileToBeAvailableAtStart[i]);
    for (std::size_t i = 0; i < m_MapObject.TilesToIgnoreBoundaryWalls.size(); ++i)
        check("noWalls[" + std::to_string(i) + "]", m_MapObject.TilesToIgnoreBoundaryWalls[i]);
    return errors;
}

// Returns null for a pixel that makes no tile, which leaves its grid cell at None. The pointer
// leads into m_Layout.tiles and holds only until the next tile is added, so the caller takes just
// the number from it. With a spacing of 16, cell (2, 3) lies at (32, 0, 48).
MapTileData* MapMaker::GenerateTile(int x, int y)
{
    const MapColor color = m_Picture.At(x, y);
    const auto found = m_ColorSettingsDict.find(color);
    if (color[3] == 0 || found == m_ColorSettingsDict.end())
        return nullptr;
    MapTileData& tile = m_Layout.tiles.emplace_back();
    tile.ItemId = static_cast<int>(m_Layout.tiles.size()) - 1;
    tile.x = x;
    tile.y = y;
    tile.position = {m_MapObject.Spacing * static_cast<float>(x), 0.0f,
                     m_MapObject.Spacing * static_cast<float>(y)};
    tile.PlaceholderTile = found->second->PlaceholderTile;
    tile.DisplayTemplate = found->second->DisplayTemplate;
    return &tile;
}

// Gives None outside the grid as well as for an empty cell, so callers can step over the edge
// without a test of their own.
int MapMaker::TileAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_Picture.width || y >= m_Picture.height)
        return MapTileData::None;
    return m_MapTile2DGrid[static_cast<std::size_t>(y * m_Picture.width + x)];
}

void MapMaker::CheckForNeighbours()
{
    for (MapTileData& tile : m_Layout.tiles)
        _CheckForNeighboursInternal(tile, tile.x, tile.y, m_Picture.width, m_Picture.height);
}

// Up and Down step along x, Left and Right along y, so the side names do not follow the picture's
// own directions. For the tile at (2, 3), Up is cell (1, 3) and Right is cell (2, 4).
void MapMaker::_CheckForNeighboursInternal(MapTileData& tile, int x, int y, int cols, int rows)
{
    (void)cols;
    (void)rows; // TileAt knows the grid's bounds
    tile.Neighbours[static_cast<std::size_t>(MapSide::Up)] = TileAt(x - 1, y);
    tile.Neighbours[static_cast<std::size_t>(MapSide::Down)] = TileAt(x + 1, y);
    tile.Neighbours[static_cast<std::size_t>(MapSide::Left)] = TileAt(x, y - 1);
    tile.Neighbours[static_cast<std::size_t>(MapSide::Right)] = TileAt(x, y + 1);
}

void MapMaker::AddBoundary()
{
    // A wall stands on the tile's edge, half a spacing from its centre: with a spacing of 16, the
    // left wall is at (0, 0, -8).
    const float half = 0.5f * m_MapObject.Spacing;
    for (MapTileData& tile : m_Layout.tiles)
    {
        if (CheckForBoundaryWallSkip(tile))
            continue;
        for (const WallPlacement& wall : Walls)
            if (tile.Neighbour(wall.side) == MapTileData::None)
                tile.BoundaryRefs.push_back({wall.side, wall.name, wall.direction * half, wall.yawDegrees});
    }
}

// A listed tile gets no walls on any side, even where it has no neighbour.
bool MapMaker::CheckForBoundaryWallSkip(const MapTileData& tile) const
{
    const std::vector<int>& skip = m_MapObject.TilesToIgnoreBoundaryWalls;
    if (std::find(skip.begin(), skip.end(), tile.ItemId) == skip.end())
        return false;
    engine::Log::Debug("MapMaker", "Continue Called");
    return true;
}

// Zone numbers run on across tiles in tile order, whatever the order of the settings. If tile 0
// has two zone items and tile 3 has one, they become zones 0, 1 and 2, and tile 3 lists zone 2.
// Their states stay HIDDEN until ResetToInitialState or a debugging call.
void MapMaker::GenerateZones()
{
    for (MapTileData& tile : m_Layout.tiles)
    {
        const auto found = m_TileToZoneSettingsDict.find(tile.ItemId);
        if (found == m_TileToZoneSettingsDict.end())
            continue;
        for (const ZoneConfig& config : found->second->ZonesConfig)
        {
            MapZoneData& zone = m_Layout.zones.emplace_back();
            zone.ItemId = static_cast<int>(m_Layout.zones.size()) - 1;
            zone.Tile = tile.ItemId;
            zone.Zone = config.Zone;
            zone.Cost = config.Cost;
            zone.PosOffset = config.PosOffset;
            zone.RotOffset = config.RotOffset;
            zone.ZoneManualUnlock = config.ManualUnlock;
            tile.ZoneItems.push_back(zone.ItemId);
        }
    }
}

// Chains each group in both directions. If group 1 holds tiles 4 and 5 and its dependentTile is 2,
// tile 4 carries trigger 1, and tile 2 lists tile 4 as the one to put on sale when it unlocks. A
// tile belongs to at most one group, so no UnlockTrigger is overwritten, while several groups may
// hang on the same dependentTile.
void MapMaker::GenerateUnlockCanvas()
{
    for (std::size_t i = 0; i < m_MapObject.TileUnlockSettings.size(); ++i)
    {
        const TileUnlockSettings& group = m_MapObject.TileUnlockSettings[i];
        MapTriggerData& trigger = m_Layout.triggers.emplace_back();
        trigger.ItemId = static_cast<int>(i);
        trigger.Tile = group.TileNumbers.front();
        trigger.ItemsToUnlock = group.TileNumbers;
        trigger.BaseUnlockCost = group.Cost;
        trigger.PosCanvas = group.PosCanvas;
        trigger.RotCanvas = group.RotCanvas;
        trigger.PosTrigger = group.PosTrigger;
        trigger.RotTrigger = group.RotTrigger;
        m_Layout.tiles[static_cast<std::size_t>(trigger.Tile)].UnlockTrigger = trigger.ItemId;
        m_Layout.tiles[static_cast<std::size_t>(group.DependentTile)]
            .DependentItemsToNotifyOnUnlock.push_back(trigger.Tile);
    }
}

// Tiles listed as open at the start are handled last, so they open even when their group is lazy
// or on sale. A tile outside the groups opens too, but its zone items go on sale only if it is
// also listed.
void MapMaker::ResetToInitialState()
{
    std::set<int> inGroups;
    for (const TileUnlockSettings& group : m_MapObject.TileUnlockSettings)
        for (int tile : group.TileNumbers)
        {
            m_Layout.tiles[static_cast<std::size_t>(tile)].State =
                group.LazyUnlock ? UnlockItemState::HIDDEN : UnlockItemState::AVAILABLE_FOR_UNLOCK;
            inGroups.insert(tile);
        }
    const std::vector<int>& open = m_MapObject.TileToBeAvailableAtStart;
    for (MapTileData& tile : m_Layout.tiles)
    {
        if (inGroups.count(tile.ItemId) == 0)
            tile.State = UnlockItemState::AVAILABLE;
        if (std::find(open.begin(), open.end(), tile.ItemId) != open.end())
            MarkTileAvailableAtStart(m_Layout, tile.ItemId);
    }
}

// Only a group's main tile carries the trigger: for a group of tiles 4 and 5, number 4 opens both
// and 5 gives false.
bool MapMaker::UnlockTile()
{
    const int tile = m_DebugUnlockTileNumner;
    if (tile < 0 || tile >= static_cast<int>(m_Layout.tiles.size()))
        return false;
    const int trigger = m_Layout.tiles[static_cast<std::size_t>(tile)].UnlockTrigger;
    if (trigger == MapTileData::None)
        return false;
    FireLayoutTrigger(m_Layout, trigger);
    return true;
}

// The zone number is a place in the tile's own list, not an item id: if the tile lists zones 7 and
// 8, number 1 opens zone 8. The zone opens whatever its state was.
bool MapMaker::UnlockZone()
{
    const int tile = m_DebugUnlockTileNumner;
    if (tile < 0 || tile >= static_cast<int>(m_Layout.tiles.size()))
        return false;
    const std::vector<int>& zones = m_Layout.tiles[static_cast<std::size_t>(tile)].ZoneItems;
    if (m_DebugUnlockZoneNumber < 0 || m_DebugUnlockZoneNumber >= static_cast<int>(zones.size()))
        return false;
    // Every zone item carries its own trigger: firing it opens the zone.
    m_Layout.zones[static_cast<std::size_t>(zones[static_cast<std::size_t>(m_DebugUnlockZoneNumber)])].State =
        UnlockItemState::AVAILABLE;
    return true;
}

// Sets only the display flag; the unlock states stay as they are.
void MapMaker::ShowAllDisplayObjects()
{
    for (MapTileData& tile : m_Layout.tiles)
        tile.ShowDisplay = true;
}

engine::Result<MapLayout> MakeMap(const MapPicture& picture, const MapObject& mapObject)
{
    MapMaker maker(mapObject, picture);
    if (engine::Status built = maker.GenerateFromMap(); !built)
        return built.As<MapLayout>();
    // States come after the build because they are written into the finished tiles and zones.
    maker.ResetToInitialState();
    return engine::Result<MapLayout>::Success(maker.Layout());
}

} // namespace Tarvix::Tech::IdleArcade
