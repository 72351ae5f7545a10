#pragma once
// A drawing level as the controller builds it: replaces any "Level" object with the level's
// platforms, draw-blockers, goal and waiting ball, all in the drawing plane.
#include "flow/ILevelConfig.h"
#include "game/drawing/DrawingLevel.h"

namespace game
{

class DrawingLevelConfig : public Tarvix::Tech::ILevelConfig
{
public:
    static constexpr const char* LEVEL_OBJECT_NAME = "Level";

    explicit DrawingLevelConfig(DrawingLevel level);

    engine::SceneObject* BuildLevel(Tarvix::Tech::IGameController& gameController) override;
    const DrawingLevel& Level() const { return m_Level; }

private:
    DrawingLevel m_Level;
};

} // namespace game
