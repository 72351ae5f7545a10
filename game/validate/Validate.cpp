/*
 * Checks an asset folder and reports what is wrong with it as lines of text. RunValidate is the
 * command: it refuses a path that is no folder, calls ValidateAssets and turns the returned list
 * into output and an exit code. ValidateAssets appends to one list in a fixed order: required
 * files, then the level sets with their own loaders, then the Kinds table, which ties a subfolder
 * to the check run on each JSON file directly inside it. Problems found by one check do not stop
 * the next.
 */
#include "game/validate/Validate.h"

#include "idlearcade/zoning/ZoningBarAsset.h"

#include "Modules/SDK-Module/Managers/ParticleSetAsset.h"
#include "Modules/SDK-Module/Managers/TimeConfigAsset.h"
#include "engine/core/AssetDir.h"
#include "game/levels/SlashLevelList.h"
#include "game/templates/SlashCatalogue.h"
#include "game/validate/DrawingValidate.h"
#include "game/validate/ForwardStackValidate.h"
#include "game/validate/IdleValidate.h"
#include "game/validate/MapValidate.h"
#include "game/validate/PaletteValidate.h"
#include "game/validate/PoolValidate.h"
#include "game/validate/RunnerValidate.h"
#include "game/validate/ShopValidate.h"
#include "game/validate/UpgradeDataValidate.h"
#include "game/validate/UpgradeValidate.h"
#include "states/StateConfigSO.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace game
{
namespace
{
using FileCheck = std::function<void(const std::filesystem::path&, std::vector<std::string>&)>;

// The JSON files of one subfolder, in name order so reports are stable.
std::vector<std::filesystem::path> JsonFiles(const std::filesystem::path& dir)
{
    // A missing folder gives an empty list, not an exception, so an absent subfolder is no problem
    // by itself. Folders below this one are not searched, and the extension must be exactly
    // ".json" in lower case.
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec))
        return files;
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The slash-action levels: a level list with the folder of the pieces it names.
constexpr const char* SLASH_FOLDER = "slash";

// The files the game loads when it starts: without one there is nothing to play, or the game goes on
// without its slow motion or its effects.
struct RequiredFile
{
    // Relative to the asset folder, and printed as it stands at the start of the report line.
    const char* path;
    // Ends the sentence "the game loads it at start for ...".
    const char* use;
};
// This list is for presence only. What a file holds is checked by the slash level loader or by its
// folder's row in Kinds, so a new required file usually needs a row there too.
constexpr RequiredFile REQUIRED_FILES[] = {
    {"slash/SlashLevels.json", "the slash-action level list"},
    {"time/TimeConfigs.json", "the slow motion and pause of the slash-action mode"},
    {"particles/ParticleSet.json", "the particle effects of the slash-action mode"},
    {"palettes/Palettes.json", "the colours of the levels"},
    {"upgrades/Upgrades.json", "the upgrades sold on the start screen"},
    {"shop/Inventory.json", "the shop's items"},
};

// The error-code overload makes a path that cannot be examined count as missing instead of
// throwing. A folder of that name is not accepted either.
bool IsRegularFile(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// One subfolder of the asset folder and the check that each of its JSON files gets.
struct AssetKind
{
    const char* folder;
    FileCheck check;
};

// The rows' order is the order of the reports. The table is built on the first call and then
// shared, because a std::function cannot sit in a constexpr array as the required files do.
const std::vector<AssetKind>& Kinds()
{
    static const std::vector<AssetKind> kinds = {
        {"time",
         [](const std::filesystem::path& file, std::vector<std::string>& problems)
         {
             Tarvix::Tech::TimeConfigLoad load = Tarvix::Tech::LoadTimeConfigs(file);
             for (std::string& p : load.errors)
                 problems.push_back(std::move(p));
             // Without this a file that cannot be read would also be reported as lacking both
             // entries below.
             if (!load.loaded)
                 return;
             // The slash-action player slows time down and pauses it.
             for (auto kind : {Tarvix::Tech::Bindings::TimeConfig::DefaultSlowMo,
                               Tarvix::Tech::Bindings::TimeConfig::Pause})
                 if (std::none_of(load.datas.begin(), load.datas.end(),
                                  [&](const auto& d) { return d.TimeConfig == kind; }))
                     problems.push_back(
                         fmt::format("{}: field \"TimeConfigDatas\": no entry for \"{}\", which the "
                                     "slash-action mode uses",
                                     file.filename().string(), Tarvix::Tech::NameOf(kind)));
         }},
        {"particles",
         [](const std::filesystem::path& file, std::vector<std::string>& problems)
         {
             Tarvix::Tech::ParticleSetLoad load = Tarvix::Tech::LoadParticleSet(file);
             for (std::string& p : load.errors)
                 problems.push_back(std::move(p));
             if (!load.loaded)
                 return;
             // Bullets, hits, the win and the barrels play every kind.
             for (std::size_t i = 0; i < Tarvix::Tech::Bindings::ParticlesNames.size(); ++i)
             {
                 // The cast relies on ParticlesNames having one name per particle, in the order of
                 // values counted from 0. A particle added there is then required here without
                 // another edit.
                 const auto kind = static_cast<Tarvix::Tech::Bindings::Particles>(i);
                 if (std::none_of(load.entries.begin(), load.entries.end(),
                                  [&](const auto& e) { return e.particle == kind; }))
                     problems.push_back(
                         fmt::format("{}: field \"particlesConfiguration\": no entry for \"{}\", "
                                     "which the slash-action mode plays",
                                     file.filename().string(), Tarvix::Tech::NameOf(kind)));
             }
         }},
        {"pools", ValidatePoolFile},
        {"palettes", ValidatePaletteFile},
        {"zoning",
         [](const std::filesystem::path& file, std::vector<std::string>& problems)
         {
             // The loop keeps the temporary load result alive because errors is a data member of
             // it, so its strings can be moved out.
             for (std::string& p : Tarvix::Tech::LoadZoningBar(file).errors)
                 problems.push_back(std::move(p));
         }},
        {"upgrades", ValidateUpgradeFile},
        {"upgradedata", ValidateUpgradeDataFile},
        {"shop", ValidateShopFile},
        {"idle", ValidateIdleWorldFile},
        {"maps", ValidateMapFile},
        {"states",
         [](const std::filesystem::path& file, std::vector<std::string>& problems)
         {
             for (std::string& p : Tarvix::Tech::ValidateStateConfigFile(file))
                 problems.push_back(std::move(p));
         }},
    };
    return kinds;
}
} // namespace

std::filesystem::path ShippedAssetDir()
{
    return engine::AssetDirectory();
}

std::vector<std::string> ValidateAssets(const std::filesystem::path& assetDir)
{
    std::vector<std::string> problems;
    for (const RequiredFile& required : REQUIRED_FILES)
        if (!IsRegularFile(assetDir / required.path))
            problems.push_back(
                fmt::format("{}: missing: the game loads it at start for {}", required.path, required.use));
    // The loader runs only when there is a level list to read. The temporary catalogue lives until
    // the end of the statement, which covers the call.
    if (IsRegularFile(assetDir / SLASH_FOLDER / SLASH_LEVELS_FILE))
        LoadSlashLevelList(assetDir / SLASH_FOLDER, *MakeSlashCatalogue(), problems);
    ValidateForwardStackLevels(assetDir, problems);
    ValidateDrawingLevels(assetDir, problems);
    // The runner levels are optional here: a folder without "runner" gets no line for it.
    if (std::error_code ec; std::filesystem::is_directory(assetDir / "runner", ec))
        ValidateRunnerLevels(assetDir / "runner", problems);
    // For an existing but empty asset folder this loop adds nothing, as each subfolder gives an
    // empty list; the six required files have been reported above.
    for (const AssetKind& kind : Kinds())
        for (const std::filesystem::path& file : JsonFiles(assetDir / kind.folder))
            kind.check(file, problems);
    return problems;
}

int RunValidate(const std::filesystem::path& assetDir)
{
    // Tested first, because a mistyped path would otherwise be reported as a folder with every
    // required file missing. The message goes to stderr and the code is 2, so a script can tell a
    // wrong call from bad assets.
    std::error_code ec;
    if (!std::filesystem::is_directory(assetDir, ec))
    {
        std::fprintf(stderr, "tarvix validate: %s is not a folder of assets\n", assetDir.string().c_str());
        return 2;
    }
    const std::vector<std::string> problems = ValidateAssets(assetDir);
    for (const std::string& p : problems)
        std::printf("%s\n", p.c_str());
    if (problems.empty())
        std::printf("%s: no problems found\n", assetDir.string().c_str());
    return problems.empty() ? 0 : 1;
}

} // namespace game
