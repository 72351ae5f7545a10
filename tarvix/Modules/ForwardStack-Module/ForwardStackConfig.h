#pragma once
// The forward-stack module's configuration: the object and set-up templates the level tooling
// offers. Nothing of it runs in the game; the lists are filled by the tooling.
#include "Modules/SDK-Module/IModuleConfig.h"
#include "flow/GameConfig.h"

#include <string>
#include <vector>

namespace Tarvix::Tech
{

class ForwardStackConfig : public IModuleConfig
{
public:
    struct NamedTemplate
    {
        std::string Name;
        ObjectTemplate Template;
    };

    static inline const std::string OBJECT_ASSET_PATH = "Assets/Tarvix/Modules/ForwardStack-Module/Objects/";
    static inline const std::string SETUP_ASSET_PATH = "Assets/Tarvix/Modules/ForwardStack-Module/Setup/";

    std::vector<NamedTemplate> m_AvailableObjects;
    std::vector<NamedTemplate> m_AvailableTemplates;

    void Setup() override {}
    void LoadAvailableObjects() { m_AvailableObjects.clear(); }
    void LoadAvailableTemplates() { m_AvailableTemplates.clear(); }
};

} // namespace Tarvix::Tech
