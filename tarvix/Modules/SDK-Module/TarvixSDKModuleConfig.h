#pragma once
// The SDK module's configuration: its binding lists and the catalogue of manager templates.
#include "Modules/SDK-Module/IModuleConfig.h"

#include <string>
#include <typeindex>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

struct TypeInfo;

class TarvixSDKModuleConfig : public IModuleConfig
{
public:
    struct ManagerTemplates
    {
        std::string Type;                        // a manager type name
        engine::SceneObject* Template = nullptr; // authoring only
    };

    static inline const std::string ASSET_PATH = "Assets/Tarvix/Modules/SDK-Module/Templates";

    std::vector<std::string> Particles{"DummyParticle"};
    std::vector<std::string> Sounds{"DummySound"};
    std::vector<std::string> Events{"OnGameStart", "OnGameEnd"};
    std::vector<std::string> TimeConfigs{"DefaultSlowMo"};
    std::vector<ManagerTemplates> m_AvailableManagerTemplates;

    void Setup() override {}
    std::vector<CodeGenerator::Binding> Bindings() const override;

    // Creates the persistent host in the open scene, refusing a second one.
    void AddTarvixManagerObjectToScene();
    void LoadAvailableManagerTemplates() { m_AvailableManagerTemplates.clear(); }
    // Templates exist only while authoring; the shipped program has none.
    engine::SceneObject* LoadAndGetManagerTemplateForType(const TypeInfo& type) const { return nullptr; }
};

} // namespace Tarvix::Tech
