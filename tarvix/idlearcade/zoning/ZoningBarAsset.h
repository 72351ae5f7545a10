#pragma once
// The zoning bar's authored data (game/assets/zoning/*.json):
//
//     { "bandSize": 5,
//       "icons": [ { "label": "GO", "color": [0.3, 0.8, 0.4, 1] }, { "label": "BOSS", "color": [...] } ] }
//
// The icons cycle band by band at the bar's two ends. Mistakes name file, field and value: a band
// below 1, no icons (the bar would have nothing to show at its ends), a colour that is not 3 or 4
// numbers in 0..1.
#include <glm/glm.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Tarvix::Tech
{

struct ZoningIcon
{
    std::string label;
    glm::vec4 color{1.0f};
};

struct ZoningBarAsset
{
    int bandSize = 5;
    std::vector<ZoningIcon> icons;
};

struct ZoningBarLoad
{
    ZoningBarAsset bar;
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }
};

ZoningBarLoad LoadZoningBar(const std::filesystem::path& path);
ZoningBarLoad ParseZoningBar(std::string assetName, std::string_view text);

} // namespace Tarvix::Tech
