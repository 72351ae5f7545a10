#pragma once
// Binds palette labels to material properties: three lists (colours, textures, numbers) that share
// one label space. A palette names labels; the settings say which shared material and which of its
// properties each label writes.
#include "engine/render/Material.h"

#include <string>
#include <vector>

namespace Tarvix::Tech
{

struct MaterialConfig
{
    std::string Label;
    engine::MaterialRef Material; // a shared material: every object using it changes together
    std::string ShaderFieldName;  // the property written
};

struct PaletteSettings
{
    std::vector<MaterialConfig> colorConfig;
    std::vector<MaterialConfig> textureConfig;
    std::vector<MaterialConfig> floatConfig;
};

} // namespace Tarvix::Tech
