/*
 * Reads the zoning bar's JSON, from disk or from text in memory, through one shared Read. Mistakes
 * are gathered in the result's error list instead of stopping at the first, and the bar is
 * returned beside them, so Ok() has to be checked before the bar is used.
 */
#include "idlearcade/zoning/ZoningBarAsset.h"

#include "engine/core/DataAsset.h"

#include <fmt/format.h>

namespace Tarvix::Tech
{
namespace
{
ZoningIcon ReadIcon(engine::AssetReader& entry)
{
    ZoningIcon icon;
    entry.Required("label", icon.label);
    std::vector<float> rgba;
    entry.Array("color",
                [&](engine::AssetReader& c)
                {
                    float v = 0.0f;
                    if (!c.Value(v))
                        return;
                    if (v < 0.0f || v > 1.0f)
                        c.Error(fmt::format("{} is outside 0..1", v));
                    // A number out of range is kept after its error, so the count below stays
                    // right and draws no second message about the length.
                    rgba.push_back(v);
                });
    entry.RejectUnknownFields();
    // Three numbers get alpha 1, so [0.3, 0.8, 0.4] is opaque. Any other count leaves the default
    // white, and is an error here only when the field was given.
    if (rgba.size() == 3 || rgba.size() == 4)
        icon.color = {rgba[0], rgba[1], rgba[2], rgba.size() == 4 ? rgba[3] : 1.0f};
    else if (entry.Has("color"))
        entry.FieldError("color", fmt::format("{} numbers: give r, g, b and optionally a", rgba.size()));
    return icon;
}

ZoningBarLoad Read(const engine::AssetFile& file)
{
    ZoningBarLoad result;
    engine::AssetReader root(file, result.errors);
    // Without a usable file, the checks below would complain about fields that were never read.
    if (!file.Ok())
        return result;
    root.Optional("bandSize", result.bar.bandSize);
    root.Array("icons", [&](engine::AssetReader& entry) { result.bar.icons.push_back(ReadIcon(entry)); });
    root.RejectUnknownFields();
    if (result.bar.bandSize < 1)
        root.FieldError("bandSize", fmt::format("{} levels a band: give 1 or more", result.bar.bandSize));
    if (root.Has("icons") && result.bar.icons.empty())
        root.FieldError("icons", "the list is empty: the bar shows an icon at each end of its band");
    return result;
}
} // namespace

ZoningBarLoad LoadZoningBar(const std::filesystem::path& path)
{
    return Read(engine::LoadAssetFile(path));
}

ZoningBarLoad ParseZoningBar(std::string assetName, std::string_view text)
{
    return Read(engine::ParseAssetText(std::move(assetName), text));
}

} // namespace Tarvix::Tech
