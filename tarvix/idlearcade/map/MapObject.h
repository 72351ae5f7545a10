#pragma once
// The authoring data of a tiled map besides its picture: what each pixel colour builds, the zone items
// per tile, the tile groups for sale with their label and pad placements, the tiles open from the start
// and the tiles that get no walls. Templates are named; the game that builds the map knows the names.
#include "engine/core/Result.h"

#include <glm/glm.hpp>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tarvix::Tech::IdleArcade
{

using MapColor = std::array<std::uint8_t, 4>; // RGBA, matched exactly

struct ColorSettings
{
    MapColor Color{0, 0, 0, 255};
    std::string PlaceholderTile; // the tile template
    std::string DisplayTemplate; // the tile's visible content
};

struct ZoneConfig
{
    std::string Zone; // the zone item template
    int Cost = 0;
    glm::vec3 PosOffset{0.0f};
    glm::vec3 RotOffset{0.0f}; // Euler degrees
    bool ManualUnlock = false;
};

struct ZoneSettings
{
    int TileNumber = 0;
    std::vector<ZoneConfig> ZonesConfig;
};

struct TileUnlockSettings
{
    std::vector<int> TileNumbers; // the first is the group's main tile
    int Cost = 0;
    int DependentTile = 0; // the tile whose unlock puts this group on sale
    bool LazyUnlock = false;
    glm::vec3 PosCanvas{0.0f}; // label, relative to the main tile
    glm::vec3 RotCanvas{0.0f};
    glm::vec3 PosTrigger{0.0f}; // pad, relative to the main tile
    glm::vec3 RotTrigger{0.0f};
};

struct MapObject
{
    std::string file; // the name messages use
    float Spacing = 16.0f;
    std::string UnlockUITemplate = "UnlockUI";
    std::string MapTileUnlockTriggerTemplate = "MapTileUnlockTrigger";
    std::string BoundaryObject = "Boundary";
    std::vector<IdleArcade::ColorSettings> ColorSettings;
    std::vector<IdleArcade::ZoneSettings> ZoneSettings;
    std::vector<IdleArcade::TileUnlockSettings> TileUnlockSettings;
    std::vector<int> TileToBeAvailableAtStart;
    std::vector<int> TilesToIgnoreBoundaryWalls;
};

// Reads map data; fails with every reading error (file, field, value), one per line. Tile numbers are
// checked against the picture by the maker, not here.
engine::Result<MapObject> LoadMapObject(const std::filesystem::path& path);
engine::Result<MapObject> ParseMapObject(const std::string& name, const std::string& text);

// The same data as JSON text, in the form LoadMapObject reads.
std::string MapObjectJson(const MapObject& map);

// "#RRGGBB" or "#RRGGBBAA".
std::string ColorText(const MapColor& color);

} // namespace Tarvix::Tech::IdleArcade
