#pragma once
// The palettes as a data asset (game/assets/palettes/Palettes.json): the settings that bind labels to
// shared materials by the materials' names, the palettes, and each palette world's ordered set.
//
//     {
//       "settings": {
//         "colorConfig": [{"Label": "Ground", "Material": "Ground", "ShaderFieldName": "color"}],
//         "textureConfig": [], "floatConfig": []
//       },
//       "palettes": [
//         {"name": "Meadow", "colorConfigs": [{"Label": "Ground", "Color": "#8CC26B"}],
//          "textureConfigs": [], "floatConfigs": [{"Label": "...", "Value": 0.5}],
//          "fogColor": "#B8D8E8", "ambientLightColor": "#5E6B5E"}
//       ],
//       "worlds": [{"SetKey": "SET_1", "LoopEvery": 5, "PaletteSet": ["Meadow"]}]
//     }
//
// Colours are "#RRGGBB" or "#RRGGBBAA". Every problem is one line naming file, field and value: an
// unknown material, a label bound twice, a palette entry whose label is not bound (or bound for
// another kind of value), a palette or world listed twice, an empty or unknown palette set.
#include "Modules/SDK-Module/Managers/PaletteManager.h"
#include "engine/render/Material.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game
{

inline constexpr const char* PALETTES_FOLDER = "palettes";
inline constexpr const char* PALETTES_FILE = "Palettes.json";

using MaterialsByName = std::map<std::string, engine::MaterialRef>;

struct PaletteAssetLoad
{
    std::shared_ptr<Tarvix::Tech::PaletteSettings> settings;
    std::vector<std::shared_ptr<Tarvix::Tech::Palette>> palettes;
    std::vector<Tarvix::Tech::PaletteManager::PaletteConfig> worlds;
    std::vector<std::string> errors;
    bool loaded = false;

    bool Ok() const { return loaded && errors.empty(); }
};

PaletteAssetLoad LoadPalettes(const std::filesystem::path& path, const MaterialsByName& materials);
PaletteAssetLoad ParsePalettes(std::string assetName, std::string_view text,
                               const MaterialsByName& materials);

// The slash-action content's shared materials by name (SlashMaterials.h).
MaterialsByName SlashMaterialsByName();

} // namespace game
