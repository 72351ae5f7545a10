/*
 * Runs a palette file through LoadPalettes and passes on its errors, then adds one check of its
 * own: a loaded file must have a world keyed SET_1.
 */
#include "game/validate/PaletteValidate.h"

#include "game/palettes/PaletteAsset.h"

#include <fmt/format.h>

#include <algorithm>

namespace game
{

void ValidatePaletteFile(const std::filesystem::path& file, std::vector<std::string>& problems)
{
    PaletteAssetLoad load = LoadPalettes(file, SlashMaterialsByName());
    for (std::string& p : load.errors)
        problems.push_back(std::move(p));
    // A file that failed to load would also seem to lack SET_1, so the check is left out and the
    // load errors stand alone.
    if (!load.loaded)
        return;
    using World = Tarvix::Tech::PaletteManager::PaletteWorld;
    if (std::none_of(load.worlds.begin(), load.worlds.end(),
                     [](const auto& w) { return w.SetKey == World::SET_1; }))
        problems.push_back(fmt::format("{}: field \"worlds\": no entry for \"SET_1\", which the slash-action "
                                       "levels are coloured from",
                                       file.filename().string()));
}

} // namespace game
