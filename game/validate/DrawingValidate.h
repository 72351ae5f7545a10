#pragma once
// The checks of the drawing mode's levels (game/assets/drawing/), for `tarvix validate`: what
// loading reports, and for each level whether it can be won and not won without a line. A folder
// without a drawing/ subfolder has nothing to check here.
#include <filesystem>
#include <string>
#include <vector>

namespace game
{
void ValidateDrawingLevels(const std::filesystem::path& assetDir, std::vector<std::string>& problems);
}
