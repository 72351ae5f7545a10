/*
 * Checks a map configuration in two steps: its zone names must be known kinds, and its text must
 * equal what the map maker produces from the picture and data beside it. ValidateMapFile loads the
 * layout and stops if that fails, since both steps need it. Errors of several lines are split by
 * AddLines.
 */
#include "game/validate/MapValidate.h"

#include "engine/core/FileRead.h"
#include "game/idle/IdleWorldAsset.h"
#include "idlearcade/map/MapMaker.h"

namespace game
{
namespace
{
using namespace Tarvix::Tech::IdleArcade;

const std::string MAP_DATA_SUFFIX = ".mapdata.json";

bool EndsWith(const std::string& text, const std::string& suffix)
{
    // The length is compared first because the unsigned subtraction would wrap for a text shorter
    // than the suffix.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void AddLines(const std::string& text, std::vector<std::string>& problems)
{
    std::size_t start = 0;
    while (start <= text.size())
    {
        const std::size_t end = text.find('\n', start);
        problems.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
}

// Compares with NameOf for each listed kind, so a new kind has to be added to this list, and to
// the message in ValidateMapFile, to be accepted.
bool IsZoneKind(const std::string& name)
{
    for (IdleZoneKind kind :
         {IdleZoneKind::Shelf, IdleZoneKind::Supply, IdleZoneKind::Bag, IdleZoneKind::Sign})
        if (name == NameOf(kind))
            return true;
    return false;
}

// The configuration as the maker would write it today from the files beside it.
void CheckMadeFromItsPicture(const std::filesystem::path& file, const MapLayout& layout,
                             std::vector<std::string>& problems)
{
    const std::string name = file.filename().string();
    // stem() drops only the last extension: "town.json" leads to "town.mapdata.json".
    const std::filesystem::path dataPath = file.parent_path() / (file.stem().string() + MAP_DATA_SUFFIX);
    engine::Result<MapPicture> picture = ReadMapPicture(file.parent_path() / layout.picture);
    engine::Result<MapObject> data = LoadMapObject(dataPath);
    if (!picture || !data)
    {
        // If both sources fail to load, only the picture's error is given.
        AddLines(name + ": cannot be checked against its sources:\n" +
                     (!picture ? picture.Error() : data.Error()),
                 problems);
        return;
    }
    engine::Result<MapLayout> made = MakeMap(*picture, *data);
    if (!made)
    {
        AddLines(made.Error(), problems);
        return;
    }
    engine::Result<std::string> text = engine::ReadWholeFile(file, engine::FileKind::Asset);
    // Compares the whole text, so a hand edit is reported even if it changes no more than spacing.
    if (text && *text != MapLayoutJson(*made))
        problems.push_back(name + ": is not what " + layout.picture + " and " + dataPath.filename().string() +
                           " make now; run tarvix mapmaker " + layout.picture + " " +
                           dataPath.filename().string() + " " + name + " in its folder");
}
} // namespace

void ValidateMapFile(const std::filesystem::path& file, std::vector<std::string>& problems)
{
    if (EndsWith(file.filename().string(), MAP_DATA_SUFFIX))
        return; // read with its level configuration
    engine::Result<MapLayout> layout = LoadMapLayout(file);
    if (!layout)
    {
        AddLines(layout.Error(), problems);
        return;
    }
    // An unknown zone does not end the check: later zones and the comparison with the sources
    // still run, so one pass can report several problems.
    for (std::size_t i = 0; i < layout->zones.size(); ++i)
        if (!IsZoneKind(layout->zones[i].Zone))
            problems.push_back(file.filename().string() + ": field \"zones[" + std::to_string(i) +
                               "].zone\": unknown zone kind \"" + layout->zones[i].Zone +
                               "\" (shelf, supply, bag, sign)");
    CheckMadeFromItsPicture(file, *layout, problems);
}

} // namespace game
