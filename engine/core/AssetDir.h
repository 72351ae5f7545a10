#pragma once
// The folder the game reads its authored assets from (levels, sounds, palettes). Chosen when the program
// runs, never fixed when it is built, so an installed or moved game finds its own.
#include <filesystem>

namespace engine
{

// The first of: the override set by SetAssetDirectory, $TARVIX_ASSET_DIR, and share/tarvix/assets beside
// the folder of the running program (<prefix>/bin -> <prefix>/share/tarvix/assets; the build tree links
// the same place to the source's assets).
std::filesystem::path AssetDirectory();

// Points the game at another asset folder (a command-line option, tests). An empty path clears it.
void SetAssetDirectory(const std::filesystem::path& path);

} // namespace engine
