/*
 * Converts map data between JSON and MapObject. Both loading functions end in ReadFile, which
 * passes one AssetReader down through the helpers for colours, zones and groups; these fill the
 * map in place while errors gather in one shared list. The map is handed out only if that list
 * stays empty, so the helpers may leave half-filled entries behind after an error. MapObjectJson
 * goes the other way and must use the same field names, since the readers reject unknown fields.
 */
#include "idlearcade/map/MapObject.h"

#include "engine/core/DataAsset.h"

#include <nlohmann/json.hpp>

#include <cstdio>

namespace Tarvix::Tech::IdleArcade
{
namespace
{
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Returns false on a wrong length, a missing '#' or a non-hex digit. By then `out` may be partly
// overwritten, so callers must not use it after a failure.
bool ParseColor(const std::string& text, MapColor& out)
{
    // The length is tested first, so text[0] is not read from an empty string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    // Alpha starts at 255 because the seven-character form never writes out[3].
    out = {0, 0, 0, 255};
    // `i` steps over digit pairs, offset by one for the '#'. For "#FF8000" it takes 0, 2 and 4,
    // reading characters 1-2, 3-4 and 5-6 into out[0], out[1] and out[2] as 255, 128 and 0.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
    {
        const int high = HexDigit(text[i + 1]);
        const int low = i + 2 < text.size() ? HexDigit(text[i + 2]) : -1;
        if (high < 0 || low < 0)
            return false;
        out[i / 2] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return true;
}

// `out` changes only when exactly three elements were read; otherwise it keeps the value it came
// with, which for the callers here is the struct's default.
void ReadVector(engine::AssetReader& reader, std::string_view name, glm::vec3& out)
{
    std::vector<float> values;
    if (!reader.OptionalArray(name,
                              [&](engine::AssetReader& element)
                              {
                                  float v = 0.0f;
                                  element.Value(v);
                                  // Pushed even if the element could not be read as a number, so
                                  // the count below matches the elements visited and a bad number
                                  // is not also reported as a wrong length.
                                  values.push_back(v);
                              }))
        return;
    if (values.size() != 3)
    {
        reader.FieldError(name, "expected 3 numbers, got " + std::to_string(values.size()));
        return;
    }
    out = {values[0], values[1], values[2]};
}

// Appends to `out` without clearing it, and skips elements that are not integers. Duplicates and
// the order of the file are kept.
void ReadNumbers(engine::AssetReader& reader, std::string_view name, std::vector<int>& out, bool required)
{
    const auto element = [&](engine::AssetReader& entry)
    {
        int v = 0;
        if (entry.Value(v))
            out.push_back(v);
    };
    if (required)
        reader.Array(name, element);
    else
        reader.OptionalArray(name, element);
}

void ReadPlacement(engine::AssetReader& reader, glm::vec3& position, glm::vec3& rotation)
{
    ReadVector(reader, "position", position);
    ReadVector(reader, "rotation", rotation);
    reader.RejectUnknownFields();
}

void ReadColor(engine::AssetReader& entry, MapObject& map)
{
    ColorSettings& settings = map.ColorSettings.emplace_back();
    std::string color;
    // The colour is parsed only when the field was read, so a missing one does not also produce
    // the format message.
    if (entry.Required("color", color) && !ParseColor(color, settings.Color))
        entry.FieldError("color", "expected \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + color + "\"");
    entry.Required("tile", settings.PlaceholderTile);
    entry.Required("display", settings.DisplayTemplate);
    entry.RejectUnknownFields();
}

void ReadZones(engine::AssetReader& entry, MapObject& map)
{
    // Two entries for the same tile stay two separate settings; nothing is merged here.
    ZoneSettings& settings = map.ZoneSettings.emplace_back();
    entry.Required("tile", settings.TileNumber);
    // The reference `settings` stays valid inside the callback because map.ZoneSettings does not
    // grow until this entry is finished.
    entry.Array("configs",
                [&](engine::AssetReader& item)
                {
                    ZoneConfig& config = settings.ZonesConfig.emplace_back();
                    item.Required("zone", config.Zone);
                    item.Required("cost", config.Cost);
                    ReadVector(item, "position", config.PosOffset);
                    ReadVector(item, "rotation", config.RotOffset);
                    item.Optional("manualUnlock", config.ManualUnlock);
                    item.RejectUnknownFields();
                });
    entry.RejectUnknownFields();
}

void ReadGroup(engine::AssetReader& entry, MapObject& map)
{
    TileUnlockSettings& group = map.TileUnlockSettings.emplace_back();
    ReadNumbers(entry, "tiles", group.TileNumbers, true);
    // The Has test keeps a missing "tiles" field from being reported a second time as an empty
    // group. Code that takes the main tile with front() depends on the list not being empty.
    if (entry.Has("tiles") && group.TileNumbers.empty())
        entry.FieldError("tiles", "a tile group needs at least one tile (its first is the main tile)");
    entry.Required("cost", group.Cost);
    entry.Optional("dependentTile", group.DependentTile);
    entry.Optional("lazy", group.LazyUnlock);
    entry.Object("label",
                 [&](engine::AssetReader& label) { ReadPlacement(label, group.PosCanvas, group.RotCanvas); });
    entry.Object("pad",
                 [&](engine::AssetReader& pad) { ReadPlacement(pad, group.PosTrigger, group.RotTrigger); });
    entry.RejectUnknownFields();
}

// Reading goes on after an error, so one attempt reports the problems of the whole file together
// instead of stopping at the first.
engine::Result<MapObject> ReadFile(const engine::AssetFile& file)
{
    std::vector<std::string> errors;
    engine::AssetReader root(file, errors);
    MapObject map;
    map.file = file.name;
    if (file.Ok())
    {
        root.Optional("spacing", map.Spacing);
        // Also runs when the field is absent; the default of 16 then passes.
        if (map.Spacing <= 0.0f)
            root.FieldError("spacing", "must be above 0");
        root.Optional("unlockUI", map.UnlockUITemplate);
        root.Optional("trigger", map.MapTileUnlockTriggerTemplate);
        root.Optional("boundary", map.BoundaryObject);
        root.Array("colors", [&](engine::AssetReader& entry) { ReadColor(entry, map); });
        root.OptionalArray("zones", [&](engine::AssetReader& entry) { ReadZones(entry, map); });
        root.OptionalArray("groups", [&](engine::AssetReader& entry) { ReadGroup(entry, map); });
        ReadNumbers(root, "openAtStart", map.TileToBeAvailableAtStart, false);
        ReadNumbers(root, "noWalls", map.TilesToIgnoreBoundaryWalls, false);
        root.RejectUnknownFields();
    }
    if (!errors.empty())
    {
        std::string text;
        // The line break goes in front of each message but the first, so the text has no empty
        // line at either end.
        for (const std::string& e : errors)
            text += (text.empty() ? "" : "\n") + e;
        return engine::Result<MapObject>::Failure(text);
    }
    return engine::Result<MapObject>::Success(std::move(map));
}

nlohmann::json VectorJson(const glm::vec3& v)
{
    return nlohmann::json::array({v.x, v.y, v.z});
}

// The nested braces become a JSON object because each inner pair starts with a string; VectorJson
// asks for an array explicitly.
nlohmann::json PlacementJson(const glm::vec3& position, const glm::vec3& rotation)
{
    return {{"position", VectorJson(position)}, {"rotation", VectorJson(rotation)}};
}
} // namespace

std::string ColorText(const MapColor& color)
{
    // Room for the longest form, "#RRGGBBAA", which is nine characters, plus the terminating zero.
    char text[10];
    // Full alpha is left out, and ParseColor puts the 255 back: {255, 128, 0, 255} becomes
    // "#FF8000" and reads back the same.
    if (color[3] == 255)
        std::snprintf(text, sizeof text, "#%02X%02X%02X", color[0], color[1], color[2]);
    else
        std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", color[0], color[1], color[2], color[3]);
    return text;
}

engine::Result<MapObject> LoadMapObject(const std::filesystem::path& path)
{
    return ReadFile(engine::LoadAssetFile(path));
}

engine::Result<MapObject> ParseMapObject(const std::string& name, const std::string& text)
{
    return ReadFile(engine::ParseAssetText(name, text));
}

// Writes defaults out too, so the result does not depend on them when read again. The `file` name
// is not written; it comes from the source at loading.
std::string MapObjectJson(const MapObject& map)
{
    nlohmann::json root;
    root["spacing"] = map.Spacing;
    root["unlockUI"] = map.UnlockUITemplate;
    root["trigger"] = map.MapTileUnlockTriggerTemplate;
    root["boundary"] = map.BoundaryObject;
    // Created as an explicit array so that a map without entries gives [] and not null; the same
    // holds for zones and groups below.
    nlohmann::json& colors = root["colors"] = nlohmann::json::array();
    for (const ColorSettings& c : map.ColorSettings)
        colors.push_back(
            {{"color", ColorText(c.Color)}, {"tile", c.PlaceholderTile}, {"display", c.DisplayTemplate}});
    nlohmann::json& zones = root["zones"] = nlohmann::json::array();
    for (const ZoneSettings& z : map.ZoneSettings)
    {
        nlohmann::json configs = nlohmann::json::array();
        for (const ZoneConfig& c : z.ZonesConfig)
            configs.push_back({{"zone", c.Zone},
                               {"cost", c.Cost},
                               {"position", VectorJson(c.PosOffset)},
                               {"rotation", VectorJson(c.RotOffset)},
                               {"manualUnlock", c.ManualUnlock}});
        zones.push_back({{"tile", z.TileNumber}, {"configs", configs}});
    }
    nlohmann::json& groups = root["groups"] = nlohmann::json::array();
    for (const TileUnlockSettings& g : map.TileUnlockSettings)
        groups.push_back({{"tiles", g.TileNumbers},
                          {"cost", g.Cost},
                          {"dependentTile", g.DependentTile},
                          {"lazy", g.LazyUnlock},
                          {"label", PlacementJson(g.PosCanvas, g.RotCanvas)},
                          {"pad", PlacementJson(g.PosTrigger, g.RotTrigger)}});
    root["openAtStart"] = map.TileToBeAvailableAtStart;
    root["noWalls"] = map.TilesToIgnoreBoundaryWalls;
    return root.dump(2) + "\n";
}

} // namespace Tarvix::Tech::IdleArcade
