#pragma once
// The folder where the game keeps what it writes on this device (stored settings, saves).
#include <filesystem>

namespace engine
{

// The first of: the override set by SetDataDirectory, $TARVIX_DATA_DIR, $XDG_DATA_HOME/tarvix,
// $HOME/.local/share/tarvix (empty variables count as unset; XDG_DATA_HOME must be absolute).
// Created on demand; if it cannot be created an error is logged and the path is still returned, so the
// first write reports the failure with its reason.
std::filesystem::path DataDirectory();

// Points the game at another folder (tests, tools, a second profile). An empty path clears the override.
void SetDataDirectory(const std::filesystem::path& path);

} // namespace engine
