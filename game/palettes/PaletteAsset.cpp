/*
 * Parses a palette asset into settings, palettes and worlds, checking the references between them
 * along the way. Settings bind each label to a material property, palettes give values for those
 * labels, and worlds list palettes by name. The sections are therefore read in that order, with
 * the Reading struct carrying the materials, the result and the labels bound so far. Mistakes in
 * the content are collected as errors and don't stop the reading, so a caller has to look at the
 * errors as well as at the loaded flag.
 */
#include "game/palettes/PaletteAsset.h"

#include "engine/core/DataAsset.h"
#include "game/templates/SlashMaterials.h"

#include <fmt/format.h>

#include <cstdlib>
#include <optional>
#include <set>

namespace game
{
namespace
{
using Tarvix::Tech::MaterialConfig;
using Tarvix::Tech::Palette;
using Tarvix::Tech::PaletteManager;

// Accepts "#RRGGBB" or "#RRGGBBAA" and gives channels from 0 to 1. For example, "#FF8000" becomes
// 1, 128 / 255 = about 0.502, and 0, with alpha left at 1.
std::optional<glm::vec4> ParseHexColor(const std::string& text)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return std::nullopt;
    glm::vec4 color{1.0f};
    // Here i steps over pairs and i + 1 skips the '#': seven characters give i = 0, 2, 4, and nine
    // add 6 for alpha.
    for (std::size_t i = 0; i + 1 < text.size(); i += 2)
    {
        const std::string pair = text.substr(i + 1, 2);
        char* end = nullptr;
        const long value = std::strtol(pair.c_str(), &end, 16);
        // The parse stops at the first character that isn't a hex digit, so "1G" ends early and
        // the whole colour is refused.
        if (end != pair.c_str() + 2)
            return std::nullopt;
        color[static_cast<int>(i / 2)] = static_cast<float>(value) / 255.0f;
    }
    return color;
}

// On failure the error is already recorded and out keeps its old value, so callers may ignore the
// result.
bool ReadColor(engine::AssetReader& reader, std::string_view field, glm::vec4& out)
{
    std::string text;
    if (!reader.Required(field, text))
        return false;
    const std::optional<glm::vec4> color = ParseHexColor(text);
    if (!color)
    {
        reader.FieldError(field,
                          fmt::format("\"{}\" is not a colour; write \"#RRGGBB\" or \"#RRGGBBAA\"", text));
        return false;
    }
    out = *color;
    return true;
}

enum class Kind
{
    Color,
    Texture,
    Float,
};
// These names serve both as the fields read from the settings and as the wording of error
// messages, so changing one changes the asset format.
const char* KindName(Kind kind)
{
    return kind == Kind::Color ? "colorConfig" : kind == Kind::Texture ? "textureConfig" : "floatConfig";
}

// Holds references only, so it must not outlive the materials or the result it was made from.
struct Reading
{
    const MaterialsByName& materials;
    PaletteAssetLoad& result;
    std::map<std::string, Kind> labelKinds;
};

void ReadSettings(engine::AssetReader& settings, Reading& r)
{
    // Reads one of the three binding lists; they share a layout and differ only in field name and
    // destination.
    auto list = [&](Kind kind, std::vector<MaterialConfig>& out)
    {
        settings.OptionalArray(
            KindName(kind),
            [&](engine::AssetReader& entry)
            {
                MaterialConfig config;
                std::string material;
                entry.Required("Label", config.Label);
                entry.Required("Material", material);
                entry.Required("ShaderFieldName", config.ShaderFieldName);
                entry.RejectUnknownFields();
                // Has() limits this to a label that is present but empty, since a missing one is
                // for Required to report.
                if (entry.Has("Label") && config.Label.empty())
                    entry.FieldError("Label", "is empty");
                if (entry.Has("ShaderFieldName") && config.ShaderFieldName.empty())
                    entry.FieldError("ShaderFieldName", "is empty; name the material property");
                if (!material.empty())
                {
                    const auto found = r.materials.find(material);
                    if (found == r.materials.end())
                        entry.FieldError("Material", fmt::format("unknown material \"{}\"", material));
                    else
                        config.Material = found->second;
                }
                // A binding without a label couldn't be referred to by a palette, so it is dropped
                // once its other fields are checked.
                if (config.Label.empty())
                    return;
                // Labels are unique across all three lists, not just within one. emplace leaves an
                // existing entry alone, so the message names the list that bound the label first.
                const auto [previous, isNew] = r.labelKinds.emplace(config.Label, kind);
                if (!isNew)
                    entry.FieldError("Label", fmt::format("\"{}\" is bound already (in {})", config.Label,
                                                          KindName(previous->second)));
                out.push_back(config);
            });
    };
    // The order decides which of two equal labels counts as the repeat: one in both colorConfig
    // and floatConfig is reported in floatConfig.
    list(Kind::Color, r.result.settings->colorConfig);
    list(Kind::Texture, r.result.settings->textureConfig);
    list(Kind::Float, r.result.settings->floatConfig);
    settings.RejectUnknownFields();
}

// Tells an unbound label from one bound to another kind, so a texture label used under
// colorConfigs is reported with both list names. It relies on the settings having been read
// already.
void CheckLabel(engine::AssetReader& entry, const std::string& label, Kind kind, const Reading& r)
{
    const auto found = r.labelKinds.find(label);
    if (found == r.labelKinds.end())
        entry.FieldError("Label", fmt::format("\"{}\" is not bound in settings.{}", label, KindName(kind)));
    else if (found->second != kind)
        entry.FieldError("Label", fmt::format("\"{}\" is bound in settings.{}, not in settings.{}", label,
                                              KindName(found->second), KindName(kind)));
}

void ReadPalette(engine::AssetReader& entry, Reading& r, std::set<std::string>& names)
{
    auto palette = std::make_shared<Palette>();
    // The name joins the set only if it was read, so two palettes that both lack one aren't called
    // duplicates.
    if (entry.Required("name", palette->name) && !names.insert(palette->name).second)
        entry.FieldError("name", fmt::format("\"{}\" is listed twice", palette->name));
    entry.OptionalArray("colorConfigs",
                        [&](engine::AssetReader& c)
                        {
                            Palette::ColorConfig config;
                            if (c.Required("Label", config.Label))
                                CheckLabel(c, config.Label, Kind::Color, r);
                            ReadColor(c, "Color", config.Color);
                            c.RejectUnknownFields();
                            palette->colorConfigs.push_back(config);
                        });
    entry.OptionalArray("textureConfigs",
                        [&](engine::AssetReader& t)
                        {
                            Palette::TextureConfig config;
                            if (t.Required("Label", config.Label))
                                CheckLabel(t, config.Label, Kind::Texture, r);
                            if (t.Required("Texture", config.Texture) && config.Texture.empty())
                                t.FieldError("Texture", "is empty; name a texture");
                            t.RejectUnknownFields();
                            palette->textureConfigs.push_back(config);
                        });
    entry.OptionalArray("floatConfigs",
                        [&](engine::AssetReader& f)
                        {
                            Palette::FloatConfig config;
                            if (f.Required("Label", config.Label))
                                CheckLabel(f, config.Label, Kind::Float, r);
                            f.Required("Value", config.Value);
                            f.RejectUnknownFields();
                            palette->floatConfigs.push_back(config);
                        });
    ReadColor(entry, "fogColor", palette->fogColor);
    ReadColor(entry, "ambientLightColor", palette->ambientLightColor);
    entry.RejectUnknownFields();
    // Added even when it has errors, so a world that names this palette doesn't cause a second,
    // misleading "unknown palette" error.
    r.result.palettes.push_back(palette);
}

void ReadWorld(engine::AssetReader& entry, Reading& r, std::set<PaletteManager::PaletteWorld>& worlds)
{
    PaletteManager::PaletteConfig config;
    std::string key;
    if (entry.Required("SetKey", key))
    {
        if (key == "SET_1" || key == "SET_2")
        {
            config.SetKey =
                key == "SET_1" ? PaletteManager::PaletteWorld::SET_1 : PaletteManager::PaletteWorld::SET_2;
            // The set holds only recognised worlds, so an unknown key is reported as unknown and
            // never as a repeat.
            if (!worlds.insert(config.SetKey).second)
                entry.FieldError("SetKey", fmt::format("\"{}\" is listed twice", key));
        }
        else
            entry.FieldError("SetKey", fmt::format("unknown palette world \"{}\"; known: SET_1, SET_2", key));
    }
    int listed = 0;
    if (entry.Optional("LoopEvery", config.LoopEvery) && config.LoopEvery < 0)
        entry.FieldError("LoopEvery", fmt::format("{} is negative", config.LoopEvery));
    entry.Array("PaletteSet",
                [&](engine::AssetReader& name)
                {
                    // Counts entries before they are checked, so a list holding only unknown names
                    // isn't also reported as empty.
                    ++listed;
                    std::string text;
                    if (!name.Value(text))
                        return;
                    for (const auto& palette : r.result.palettes)
                        if (palette->name == text)
                        {
                            // The world shares the palette object with the result's list. If two
                            // palettes have the same name, the first one is taken.
                            config.PaletteSet.push_back(palette);
                            return;
                        }
                    name.Error(fmt::format("unknown palette \"{}\"", text));
                });
    if (entry.Has("PaletteSet") && listed == 0)
        entry.FieldError("PaletteSet", "is empty; a world needs at least one palette");
    entry.RejectUnknownFields();
    r.result.worlds.push_back(config);
}

PaletteAssetLoad Read(const engine::AssetFile& file, const MaterialsByName& materials)
{
    PaletteAssetLoad result;
    result.settings = std::make_shared<Tarvix::Tech::PaletteSettings>();
    engine::AssetReader root(file, result.errors);
    // An unreadable file returns with loaded still false and the settings object present but
    // empty.
    if (!file.Ok())
        return result;
    result.loaded = true;
    Reading reading{materials, result, {}};
    // Fills labelKinds, which the palettes below are checked against; reading palettes first would
    // report their labels as unbound.
    root.Object("settings", [&](engine::AssetReader& s) { ReadSettings(s, reading); });
    std::set<std::string> names;
    // Has to come before the worlds, which look up their palettes by name in the result.
    root.Array("palettes", [&](engine::AssetReader& p) { ReadPalette(p, reading, names); });
    std::set<PaletteManager::PaletteWorld> worlds;
    root.Array("worlds", [&](engine::AssetReader& w) { ReadWorld(w, reading, worlds); });
    root.RejectUnknownFields();
    return result;
}
} // namespace

PaletteAssetLoad LoadPalettes(const std::filesystem::path& path, const MaterialsByName& materials)
{
    // Loading from disk and parsing given text both end in Read, so the same checks apply to
    // either source.
    return Read(engine::LoadAssetFile(path), materials);
}

PaletteAssetLoad ParsePalettes(std::string assetName, std::string_view text, const MaterialsByName& materials)
{
    return Read(engine::ParseAssetText(std::move(assetName), text), materials);
}

// Indexes the slash materials by their own names, which are the names an asset's "Material" field
// has to use.
MaterialsByName SlashMaterialsByName()
{
    const SlashMaterials& m = Materials();
    MaterialsByName byName;
    for (const engine::MaterialRef& material :
         {m.ground, m.groundCombat, m.wall, m.player, m.skin, m.meleeEnemy, m.gunEnemy, m.gunMetal,
          m.deadEnemy, m.bullet, m.bulletTrail, m.barrel, m.steel, m.crate, m.stone, m.finishLight,
          m.finishDark, m.finishPost})
        if (material)
            byName[material->Name()] = material;
    return byName;
}

} // namespace game
