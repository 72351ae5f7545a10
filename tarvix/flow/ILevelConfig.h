#pragma once
// A level configuration data asset: builds its level into the open scene.
#include <memory>
#include <string>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class GameConfig;
class IGameController;

class ILevelConfig
{
public:
    virtual ~ILevelConfig() = default;
    // Builds the level and returns its root scene node.
    virtual engine::SceneObject* BuildLevel(IGameController& gameController) = 0;
    void LoadConfiguration() {}

    Tarvix::Tech::GameConfig* GameConfig() const { return m_GameConfig.get(); }

    std::shared_ptr<Tarvix::Tech::GameConfig> m_GameConfig;
    std::string m_Name; // the asset's name, for messages and the developer menu
};

} // namespace Tarvix::Tech
