#pragma once
// A tiled map as the map maker leaves it: the level configuration of a world laid out from a picture.
// Every tile with its grid cell, place, templates, four neighbours, boundary walls, initial state, the
// tiles it puts on sale when it unlocks and the zone items standing on it; every zone item; and every
// tile group's trigger pad and price label. Numbers are item ids: they key the stored states.
#include "engine/core/Result.h"
#include "idlearcade/map/UnlockItemState.h"

#include <glm/glm.hpp>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace Tarvix::Tech::IdleArcade
{

enum class MapSide
{
    Left,
    Right,
    Up,
    Down,
};
constexpr int MapSideCount = 4;
const char* NameOf(MapSide side);

struct MapWall
{
    MapSide side = MapSide::Left;
    std::string name;     // "L-Boundary", ...
    glm::vec3 position{}; // local to the tile's visible content
    float yawDegrees = 0.0f;
};

struct MapTileData
{
    static constexpr int None = -1;

    int ItemId = 0;
    int x = 0; // grid column
    int y = 0; // grid row, from the bottom of the picture
    glm::vec3 position{0.0f};
    std::string PlaceholderTile;
    std::string DisplayTemplate;
    std::array<int, MapSideCount> Neighbours{None, None, None, None}; // by MapSide
    std::vector<MapWall> BoundaryRefs;
    UnlockItemState State = UnlockItemState::HIDDEN;
    std::vector<int> DependentItemsToNotifyOnUnlock; // tile numbers
    std::vector<int> ZoneItems;                      // zone numbers
    int UnlockTrigger = None;                        // the group sold on this tile
    bool ShowDisplay = false;                        // debugging: its content shown whatever its state

    int Neighbour(MapSide side) const { return Neighbours[static_cast<std::size_t>(side)]; }
};

struct MapZoneData
{
    int ItemId = 0;
    int Tile = 0;
    std::string Zone; // the zone item template
    int Cost = 0;
    glm::vec3 PosOffset{0.0f};
    glm::vec3 RotOffset{0.0f};
    bool ZoneManualUnlock = false;
    UnlockItemState State = UnlockItemState::HIDDEN;
};

struct MapTriggerData
{
    int ItemId = 0; // the group's index in the map data
    int Tile = 0;   // the main tile, which carries pad and label
    std::vector<int> ItemsToUnlock;
    int BaseUnlockCost = 0;
    glm::vec3 PosCanvas{0.0f};
    glm::vec3 RotCanvas{0.0f};
    glm::vec3 PosTrigger{0.0f};
    glm::vec3 RotTrigger{0.0f};
};

struct MapLayout
{
    std::string file;    // the name messages use
    std::string picture; // the picture it was made from
    float Spacing = 16.0f;
    int width = 0;
    int height = 0;
    std::string UnlockUITemplate;
    std::string MapTileUnlockTriggerTemplate;
    std::string BoundaryObject;
    std::vector<MapTileData> tiles;       // by tile number
    std::vector<MapZoneData> zones;       // by zone number
    std::vector<MapTriggerData> triggers; // by group index
};

std::string MapLayoutJson(const MapLayout& layout);
// Reads a level configuration back; fails with every reading error, and with numbers that point at
// no tile, zone or trigger.
engine::Result<MapLayout> LoadMapLayout(const std::filesystem::path& path);
engine::Result<MapLayout> ParseMapLayout(const std::string& name, const std::string& text);

} // namespace Tarvix::Tech::IdleArcade
