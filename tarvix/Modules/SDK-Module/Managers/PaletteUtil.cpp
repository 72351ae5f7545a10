/*
 * Merges the three settings lists into one label table and writes palettes through it. Applying
 * takes two passes over the same table: the first checks the labels of all three lists, the second
 * writes. The writing pass relies on the first when it looks labels up and uses their materials
 * without testing them again.
 */
#include "Modules/SDK-Module/Managers/PaletteUtil.h"

#include "engine/render/RenderSettings.h"

namespace Tarvix::Tech
{

void PaletteUtil::LoadDictiononaryFromSettings(const PaletteSettings& paletteSettings,
                                               PaletteSettingDict& paletteSettingDict)
{
    // The table is not cleared here, so a caller wanting only these settings must pass an empty
    // one. A label present in both colorConfig and floatConfig ends up with the floatConfig entry.
    for (const auto* list :
         {&paletteSettings.colorConfig, &paletteSettings.textureConfig, &paletteSettings.floatConfig})
        for (const MaterialConfig& config : *list)
            paletteSettingDict[config.Label] = config;
}

namespace
{
// A template because the three entry types share nothing but a Label member. It stops at the first
// bad entry, so one message names one label.
template <class Entries>
engine::Status CheckLabels(const Entries& entries, const PaletteSettingDict& table, const Palette& palette)
{
    for (const auto& entry : entries)
    {
        const auto found = table.find(entry.Label);
        if (found == table.end())
            return engine::Status::Failure("palette \"" + palette.name + "\": the label \"" + entry.Label +
                                           "\" is not in the palette settings");
        if (!found->second.Material)
            return engine::Status::Failure("palette \"" + palette.name + "\": the label \"" + entry.Label +
                                           "\" is bound to no material");
    }
    return engine::Status::Success();
}
} // namespace

engine::Status PaletteUtil::ApplyPalette(const Palette& paletteConfig,
                                         const PaletteSettingDict& paletteSettingDict, engine::World& world)
{
    // All three checks run while the list is being built, before the loop looks at any result. If
    // several fail, the colour failure is returned ahead of textures and numbers.
    for (const engine::Status& check :
         {CheckLabels(paletteConfig.colorConfigs, paletteSettingDict, paletteConfig),
          CheckLabels(paletteConfig.textureConfigs, paletteSettingDict, paletteConfig),
          CheckLabels(paletteConfig.floatConfigs, paletteSettingDict, paletteConfig)})
        if (!check)
            return check;
    for (const Palette::ColorConfig& c : paletteConfig.colorConfigs)
    {
        // The checks above guarantee that at() finds the label and that Material is set.
        const MaterialConfig& target = paletteSettingDict.at(c.Label);
        target.Material->SetColor(target.ShaderFieldName, c.Color);
    }
    for (const Palette::TextureConfig& t : paletteConfig.textureConfigs)
    {
        const MaterialConfig& target = paletteSettingDict.at(t.Label);
        target.Material->SetTexture(target.ShaderFieldName, t.Texture);
    }
    for (const Palette::FloatConfig& f : paletteConfig.floatConfigs)
    {
        const MaterialConfig& target = paletteSettingDict.at(f.Label);
        target.Material->SetFloat(target.ShaderFieldName, f.Value);
    }
    // Fog and ambient light need no label, so a palette with empty lists still changes them.
    engine::RenderSettings& render = engine::RenderSettings::Of(world);
    render.fogColor = paletteConfig.fogColor;
    render.ambientLight = paletteConfig.ambientLightColor;
    return engine::Status::Success();
}

} // namespace Tarvix::Tech
