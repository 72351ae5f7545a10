#pragma once
// A level object that places its own content from the catalogue when the level is built.
#include "engine/core/Component.h"

#include <memory>

namespace Tarvix::Tech
{

class GameConfig;

class ILevelObject : public engine::Component
{
public:
    virtual void Build(Tarvix::Tech::GameConfig& gameConfig) {}
    void LoadConfiguration() {}

    Tarvix::Tech::GameConfig* GameConfig() const { return m_GameConfig.get(); }

    std::shared_ptr<Tarvix::Tech::GameConfig> m_GameConfig;
};

} // namespace Tarvix::Tech
