#pragma once
// One look of a level: colours, textures and numbers by label (PaletteSettings.h says where each
// label goes), the fog colour and the ambient light. Colours are RGBA, 0..1.
#include "Modules/SDK-Module/Managers/ParticleTemplate.h"
#include "Scripts/_CodeGen/Bindings.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace Tarvix::Tech
{

struct Palette
{
    struct ColorConfig
    {
        std::string Label;
        glm::vec4 Color{1.0f};
    };
    struct TextureConfig
    {
        std::string Label;
        std::string Texture; // a texture's name, resolved by the renderer
    };
    struct FloatConfig
    {
        std::string Label;
        float Value = 0.0f;
    };
    struct TemplateConfig
    {
        Bindings::Particles Label{};
        Tarvix::Tech::ParticleTemplate ParticleTemplate;
    };

    std::string name; // the asset's name, for messages
    std::vector<ColorConfig> colorConfigs;
    std::vector<TextureConfig> textureConfigs;
    std::vector<FloatConfig> floatConfigs;
    std::vector<TemplateConfig> particleTemplateConfigs; // carried, not applied
    glm::vec4 fogColor{0.5f, 0.5f, 0.5f, 1.0f};
    glm::vec4 ambientLightColor{0.4f, 0.4f, 0.4f, 1.0f};
};

} // namespace Tarvix::Tech
