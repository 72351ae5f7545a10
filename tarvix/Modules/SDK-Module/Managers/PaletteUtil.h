#pragma once
// Filling the label table from palette settings, and applying a palette through it.
#include "Modules/SDK-Module/Managers/Palette.h"
#include "Modules/SDK-Module/Managers/PaletteSettings.h"
#include "engine/core/Result.h"

#include <map>
#include <string>

namespace engine
{
class World;
}

namespace Tarvix::Tech
{

using PaletteSettingDict = std::map<std::string, MaterialConfig>;

class PaletteUtil
{
public:
    // Colours, then textures, then numbers: a later entry with the same label replaces an earlier one.
    static void LoadDictiononaryFromSettings(const PaletteSettings& paletteSettings,
                                             PaletteSettingDict& paletteSettingDict);
    // Writes every entry of the palette into its material, then the fog and ambient colours of
    // `world`. A palette naming a label the table lacks (or bound to no material) is refused whole
    // before anything is written, so a level never shows half of one palette.
    static engine::Status ApplyPalette(const Palette& paletteConfig,
                                       const PaletteSettingDict& paletteSettingDict, engine::World& world);
};

} // namespace Tarvix::Tech
