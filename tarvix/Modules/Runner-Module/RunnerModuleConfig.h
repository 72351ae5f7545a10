#pragma once
// The runner module's configuration: the folders of its object and set-up templates (authoring tools
// read them) and the catalogues loaded from them. The shipped program has no templates: loading
// leaves the lists empty, and Setup has nothing to do at run time.
#include "Modules/SDK-Module/IModuleConfig.h"

#include <string>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class RunnerModuleConfig : public IModuleConfig
{
public:
    struct NamedTemplate
    {
        std::string Name;
        engine::SceneObject* Template = nullptr; // authoring only
    };

    static inline const std::string OBJECT_ASSET_PATH = "Assets/Tarvix/Modules/Runner-Module/Objects";
    static inline const std::string SETUP_ASSET_PATH = "Assets/Tarvix/Modules/Runner-Module/Setup";

    std::vector<NamedTemplate> m_AvailableObjects;
    std::vector<NamedTemplate> m_AvailableTemplates;

    void Setup() override {}
    void LoadAvailableObjects() { m_AvailableObjects.clear(); }
    void LoadAvailableTemplates() { m_AvailableTemplates.clear(); }
};

} // namespace Tarvix::Tech
