/*
 * Converts a MapLayout to JSON text and back. MapLayoutJson writes it; LoadMapLayout and
 * ParseMapLayout both go through ReadFile, which fills the layout with one Read function per kind
 * of entry and collects errors instead of stopping at the first. Once the fields have been read
 * without error, CheckNumbers tests the numbers by which tiles, zones and triggers refer to each
 * other. The result is either a complete layout or a failure with all collected messages. Writer
 * and readers must agree on the key names, because unknown fields are rejected.
 */
#include "idlearcade/map/MapLayout.h"

#include "engine/core/DataAsset.h"

#include <nlohmann/json.hpp>

namespace Tarvix::Tech::IdleArcade
{
namespace
{
// Indexed by the value of MapSide, so the order must follow that enum. Writing, reading and NameOf
// all share these words; changing one makes existing files unreadable.
const char* const SideKeys[MapSideCount] = {"left", "right", "up", "down"};

nlohmann::json VectorJson(const glm::vec3& v)
{
    // An explicit array, so the value has the list form that ReadVector expects.
    return nlohmann::json::array({v.x, v.y, v.z});
}

nlohmann::json PlacementJson(const glm::vec3& position, const glm::vec3& rotation)
{
    return {{"position", VectorJson(position)}, {"rotation", VectorJson(rotation)}};
}

// Values that equal "nothing" are left out: a side without a neighbour, a missing trigger, a false
// showDisplay. ReadTile treats the same fields as optional, so they keep their defaults when read
// back.
nlohmann::json TileJson(const MapTileData& tile)
{
    // Starts as an empty object, so a tile without neighbours is written as {} and not as null.
    nlohmann::json neighbours = nlohmann::json::object();
    for (int side = 0; side < MapSideCount; ++side)
        if (tile.Neighbours[static_cast<std::size_t>(side)] != MapTileData::None)
            neighbours[SideKeys[side]] = tile.Neighbours[static_cast<std::size_t>(side)];
    nlohmann::json walls = nlohmann::json::array();
    for (const MapWall& wall : tile.BoundaryRefs)
        walls.push_back({{"side", SideKeys[static_cast<int>(wall.side)]},
                         {"name", wall.name},
                         {"position", VectorJson(wall.position)},
                         {"yaw", wall.yawDegrees}});
    // The JSON library turns a list of pairs that each begin with a string into an object. The
    // cell's inner list holds two numbers and therefore becomes an array, such as [3, 5].
    nlohmann::json out = {{"id", tile.ItemId},
                          {"cell", {tile.x, tile.y}},
                          {"position", VectorJson(tile.position)},
                          {"tile", tile.PlaceholderTile},
                          {"display", tile.DisplayTemplate},
                          {"state", NameOf(tile.State)},
                          {"neighbours", neighbours},
                          {"walls", walls},
                          {"dependents", tile.DependentItemsToNotifyOnUnlock},
                          {"zones", tile.ZoneItems}};
    if (tile.UnlockTrigger != MapTileData::None)
        out["trigger"] = tile.UnlockTrigger;
    if (tile.ShowDisplay)
        out["showDisplay"] = true;
    return out;
}

// Sets out only when the array has exactly three elements. [1, 2] is reported as an error and
// leaves out unchanged; if the field is absent, out keeps its value and no length error is added.
void ReadVector(engine::AssetReader& reader, std::string_view name, glm::vec3& out)
{
    std::vector<float> values;
    reader.Array(name,
                 [&](engine::AssetReader& element)
                 {
                     float v = 0.0f;
                     element.Value(v);
                     // Added whether or not the element could be read, so the length test below
                     // sees the real number of elements.
                     values.push_back(v);
                 });
    if (values.size() == 3)
        out = {values[0], values[1], values[2]};
    else if (reader.Has(name))
        reader.FieldError(name, "expected 3 numbers");
}

// Appends to out and leaves out elements that cannot be read as integers, so the result can be
// shorter than the array in the file.
void ReadInts(engine::AssetReader& reader, std::string_view name, std::vector<int>& out)
{
    reader.Array(name,
                 [&](engine::AssetReader& element)
                 {
                     int v = 0;
                     if (element.Value(v))
                         out.push_back(v);
                 });
}

// On a missing or unknown state, out keeps the value it had. An unknown name is reported together
// with the accepted ones.
void ReadState(engine::AssetReader& reader, UnlockItemState& out)
{
    std::string name;
    if (!reader.Required("state", name))
        return;
    if (auto state = ParseUnlockItemState(name))
        out = *state;
    else
        reader.FieldError("state",
                          "unknown state \"" + name + "\" (HIDDEN, AVAILABLE, AVAILABLE_FOR_UNLOCK)");
}

// Reads the form that PlacementJson writes. The nested object rejects unknown fields itself, since
// the check on the outer entry is a separate call.
void ReadPlacement(engine::AssetReader& reader, std::string_view name, glm::vec3& position,
                   glm::vec3& rotation)
{
    reader.Object(name,
                  [&](engine::AssetReader& placement)
                  {
                      ReadVector(placement, "position", position);
                      ReadVector(placement, "rotation", rotation);
                      placement.RejectUnknownFields();
                  });
}

void ReadWall(engine::AssetReader& entry, MapTileData& tile)
{
    // Appended first and filled in place. The reference stays valid because nothing else is added
    // to BoundaryRefs while this wall is being read.
    MapWall& wall = tile.BoundaryRefs.emplace_back();
    std::string side;
    if (entry.Required("side", side))
    {
        // -1 means no match, as the valid indexes start at 0. For example, "up" is found at index
        // 2 and cast to the MapSide with that value.
        int found = -1;
        for (int s = 0; s < MapSideCount; ++s)
            if (side == SideKeys[s])
                found = s;
        if (found < 0)
            entry.FieldError("side", "unknown side \"" + side + "\" (left, right, up, down)");
        else
            wall.side = static_cast<MapSide>(found);
    }
    entry.Required("name", wall.name);
    ReadVector(entry, "position", wall.position);
    entry.Required("yaw", wall.yawDegrees);
    entry.RejectUnknownFields();
}

void ReadTile(engine::AssetReader& entry, MapLayout& layout)
{
    // The reference points into layout.tiles, so no other tile may be appended before this one is
    // finished. The nested readers below only touch this tile.
    MapTileData& tile = layout.tiles.emplace_back();
    entry.Required("id", tile.ItemId);
    std::vector<int> cell;
    ReadInts(entry, "cell", cell);
    // [3, 5] gives column x = 3 and row y = 5. Since ReadInts drops unreadable elements, ["a", 5]
    // ends up with one value and is reported here.
    if (cell.size() == 2)
    {
        tile.x = cell[0];
        tile.y = cell[1];
    }
    else if (entry.Has("cell"))
        entry.FieldError("cell", "expected [column, row]");
    ReadVector(entry, "position", tile.position);
    entry.Required("tile", tile.PlaceholderTile);
    entry.Required("display", tile.DisplayTemplate);
    ReadState(entry, tile.State);
    entry.Object("neighbours",
                 [&](engine::AssetReader& neighbours)
                 {
                     // A side that is absent keeps the tile's default value.
                     for (int side = 0; side < MapSideCount; ++side)
                         neighbours.Optional(SideKeys[side], tile.Neighbours[static_cast<std::size_t>(side)]);
                     neighbours.RejectUnknownFields();
                 });
    entry.Array("walls", [&](engine::AssetReader& wall) { ReadWall(wall, tile); });
    ReadInts(entry, "dependents", tile.DependentItemsToNotifyOnUnlock);
    ReadInts(entry, "zones", tile.ZoneItems);
    entry.Optional("trigger", tile.UnlockTrigger);
    entry.Optional("showDisplay", tile.ShowDisplay);
    // The call is given no list of names, so it has to come after every field of the entry has
    // been asked for. A new field must be read above it.
    entry.RejectUnknownFields();
}

// Tile is the number of the tile the zone stands on. Whether that tile exists is tested later by
// CheckNumbers, once all tiles are known.
void ReadZone(engine::AssetReader& entry, MapLayout& layout)
{
    MapZoneData& zone = layout.zones.emplace_back();
    entry.Required("id", zone.ItemId);
    entry.Required("tile", zone.Tile);
    entry.Required("zone", zone.Zone);
    entry.Required("cost", zone.Cost);
    ReadVector(entry, "position", zone.PosOffset);
    ReadVector(entry, "rotation", zone.RotOffset);
    entry.Required("manualUnlock", zone.ZoneManualUnlock);
    ReadState(entry, zone.State);
    entry.RejectUnknownFields();
}

// "tile" is the one tile that carries the pad and the label, while "tiles" lists those the
// purchase opens, in opening order.
void ReadTrigger(engine::AssetReader& entry, MapLayout& layout)
{
    MapTriggerData& trigger = layout.triggers.emplace_back();
    entry.Required("id", trigger.ItemId);
    entry.Required("tile", trigger.Tile);
    ReadInts(entry, "tiles", trigger.ItemsToUnlock);
    entry.Required("cost", trigger.BaseUnlockCost);
    ReadPlacement(entry, "label", trigger.PosCanvas, trigger.RotCanvas);
    ReadPlacement(entry, "pad", trigger.PosTrigger, trigger.RotTrigger);
    entry.RejectUnknownFields();
}

// Every number must name an entry of its list, and every entry must sit at its own number.
void CheckNumbers(const MapLayout& layout, std::vector<std::string>& errors)
{
    const int tiles = static_cast<int>(layout.tiles.size());
    const int zones = static_cast<int>(layout.zones.size());
    const int triggers = static_cast<int>(layout.triggers.size());
    // Valid numbers run from 0 to count - 1. With 4 tiles, number 4 is reported as "no tile 4
    // (there are 4)".
    const auto check = [&](const std::string& field, int value, int count, const char* kind)
    {
        if (value < 0 || value >= count)
            errors.push_back(layout.file + ": field \"" + field + "\": no " + kind + " " +
                             std::to_string(value) + " (there are " + std::to_string(count) + ")");
    };
    for (int i = 0; i < tiles; ++i)
    {
        const MapTileData& tile = layout.tiles[static_cast<std::size_t>(i)];
        const std::string at = "tiles[" + std::to_string(i) + "]";
        check(at + ".id", tile.ItemId, i + 1, "tile");
        // None marks a side without a neighbour and is no number to look up, so it is skipped; the
        // trigger below is treated the same way.
        for (int n : tile.Neighbours)
            if (n != MapTileData::None)
                check(at + ".neighbours", n, tiles, "tile");
        for (int d : tile.DependentItemsToNotifyOnUnlock)
            check(at + ".dependents", d, tiles, "tile");
        for (int z : tile.ZoneItems)
            check(at + ".zones", z, zones, "zone");
        if (tile.UnlockTrigger != MapTileData::None)
            check(at + ".trigger", tile.UnlockTrigger, triggers, "trigger");
    }
    for (int i = 0; i < zones; ++i)
        check("zones[" + std::to_string(i) + "].tile", layout.zones[static_cast<std::size_t>(i)].Tile, tiles,
              "tile");
    for (int i = 0; i < triggers; ++i)
    {
        const MapTriggerData& trigger = layout.triggers[static_cast<std::size_t>(i)];
        check("triggers[" + std::to_string(i) + "].tile", trigger.Tile, tiles, "tile");
        for (int t : trigger.ItemsToUnlock)
            check("triggers[" + std::to_string(i) + "].tiles", t, tiles, "tile");
    }
    // Demands that each tile's id equals its index, which also rules out gaps and duplicates. An
    // id of 1 at index 2 passes the range check above, as 1 is less than 3, and is caught here.
    // BuildMap depends on this when it uses tile numbers as indexes.
    for (int i = 0; i < tiles; ++i)
        if (layout.tiles[static_cast<std::size_t>(i)].ItemId != i)
            errors.push_back(layout.file + ": field \"tiles[" + std::to_string(i) +
                             "].id\": tiles must be listed in number order");
}

// Shared by both public entry points. The root reader is given the errors list, and the list
// decides at the end between success and failure.
engine::Result<MapLayout> ReadFile(const engine::AssetFile& file)
{
    std::vector<std::string> errors;
    engine::AssetReader root(file, errors);
    MapLayout layout;
    // Kept in the layout so that CheckNumbers can start its messages with the file's name.
    layout.file = file.name;
    if (file.Ok())
    {
        root.Required("picture", layout.picture);
        root.Required("spacing", layout.Spacing);
        root.Required("width", layout.width);
        root.Required("height", layout.height);
        root.Object("templates",
                    [&](engine::AssetReader& templates)
                    {
                        templates.Required("unlockUI", layout.UnlockUITemplate);
                        templates.Required("trigger", layout.MapTileUnlockTriggerTemplate);
                        templates.Required("boundary", layout.BoundaryObject);
                        templates.RejectUnknownFields();
                    });
        root.Array("tiles", [&](engine::AssetReader& entry) { ReadTile(entry, layout); });
        root.Array("zones", [&](engine::AssetReader& entry) { ReadZone(entry, layout); });
        root.Array("triggers", [&](engine::AssetReader& entry) { ReadTrigger(entry, layout); });
        root.RejectUnknownFields();
        // Skipped after a read error, because numbers that were missing or unreadable would only
        // cause misleading follow-up messages.
        if (errors.empty())
            CheckNumbers(layout, errors);
    }
    if (!errors.empty())
    {
        std::string text;
        // The line break goes between messages only: errors "a" and "b" become two lines with no
        // empty line before or after.
        for (const std::string& e : errors)
            text += (text.empty() ? "" : "\n") + e;
        return engine::Result<MapLayout>::Failure(text);
    }
    return engine::Result<MapLayout>::Success(std::move(layout));
}
} // namespace

const char* NameOf(MapSide side)
{
    return SideKeys[static_cast<int>(side)];
}

// Writes the keys that ReadFile asks for. The layout's file name is not written, as it is set from
// the source on reading.
std::string MapLayoutJson(const MapLayout& layout)
{
    nlohmann::json root;
    root["picture"] = layout.picture;
    root["spacing"] = layout.Spacing;
    root["width"] = layout.width;
    root["height"] = layout.height;
    root["templates"] = {{"unlockUI", layout.UnlockUITemplate},
                         {"trigger", layout.MapTileUnlockTriggerTemplate},
                         {"boundary", layout.BoundaryObject}};
    // Assigned as an empty array before anything is added, so a layout without tiles is written as
    // [] and not as null. Zones and triggers below do the same.
    nlohmann::json& tiles = root["tiles"] = nlohmann::json::array();
    for (const MapTileData& tile : layout.tiles)
        tiles.push_back(TileJson(tile));
    nlohmann::json& zones = root["zones"] = nlohmann::json::array();
    for (const MapZoneData& zone : layout.zones)
        zones.push_back({{"id", zone.ItemId},
                         {"tile", zone.Tile},
                         {"zone", zone.Zone},
                         {"cost", zone.Cost},
                         {"position", VectorJson(zone.PosOffset)},
                         {"rotation", VectorJson(zone.RotOffset)},
                         {"manualUnlock", zone.ZoneManualUnlock},
                         {"state", NameOf(zone.State)}});
    nlohmann::json& triggers = root["triggers"] = nlohmann::json::array();
    for (const MapTriggerData& trigger : layout.triggers)
        triggers.push_back({{"id", trigger.ItemId},
                            {"tile", trigger.Tile},
                            {"tiles", trigger.ItemsToUnlock},
                            {"cost", trigger.BaseUnlockCost},
                            {"label", PlacementJson(trigger.PosCanvas, trigger.RotCanvas)},
                            {"pad", PlacementJson(trigger.PosTrigger, trigger.RotTrigger)}});
    // An indent of one space per level puts each value on its own line, and the text ends with a
    // line break.
    return root.dump(1) + "\n";
}

engine::Result<MapLayout> LoadMapLayout(const std::filesystem::path& path)
{
    return ReadFile(engine::LoadAssetFile(path));
}

// The name stands in for a file name, so the messages for text held in memory have the same form
// as those for a file on disk.
engine::Result<MapLayout> ParseMapLayout(const std::string& name, const std::string& text)
{
    return ReadFile(engine::ParseAssetText(name, text));
}

} // namespace Tarvix::Tech::IdleArcade
