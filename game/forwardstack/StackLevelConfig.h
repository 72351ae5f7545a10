#pragma once
// A forward-stack level configuration: builds its authored level (track, nodes, obstacles, finish
// and the level spline) under the "Level" object and puts the scene's runner at its start.
#include "flow/ILevelConfig.h"
#include "game/forwardstack/StackLevel.h"

namespace game
{

class StackLevelConfig : public Tarvix::Tech::ILevelConfig
{
public:
    static constexpr const char* LEVEL_OBJECT_NAME = "Level";

    StackLevel level;

    engine::SceneObject* BuildLevel(Tarvix::Tech::IGameController& gameController) override;
};

} // namespace game
