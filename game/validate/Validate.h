#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace game
{

// Every authoring problem in an asset folder, one line each naming the file, the field and the value.
// Each kind of asset sits in its own subfolder (slash/, time/, particles/, pools/, palettes/, states/).
std::vector<std::string> ValidateAssets(const std::filesystem::path& assetDir);

// The shipped assets: the asset folder chosen at run time (engine::AssetDirectory).
std::filesystem::path ShippedAssetDir();

// `tarvix validate [DIR]`: prints the problems; 1 when any is found, 0 when clean, 2 for a bad folder.
int RunValidate(const std::filesystem::path& assetDir);

} // namespace game
