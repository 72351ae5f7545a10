#pragma once
// The drawing mode's persistent controller: builds the drawing level for the current number each
// time its scene loads, and keeps its own level record (DRAWING_CONTROLLER_PAYLOAD_KEY), so
// progress here never moves another mode's. Winning stores the next level's number.
#include "flow/LevelRecordController.h"
#include "game/drawing/DrawingLevelConfig.h"

#include <string>

namespace game
{

class DrawingController : public Tarvix::Tech::LevelRecordController<DrawingController, DrawingLevelConfig>
{
public:
    static inline const std::string PAYLOAD_KEY = "DRAWING_CONTROLLER_PAYLOAD_KEY";
    static constexpr const char* LEVEL_TEXT = "Level";

    Tarvix::Tech::PaletteManager::PaletteWorld PaletteWorld() const override
    {
        return Tarvix::Tech::PaletteManager::PaletteWorld::SET_2;
    }
};

// The controller of the drawing levels, made on first use with the shipped levels (each problem
// with them logged; the scene then loads without a level).
DrawingController& InstallDrawingController(engine::World& world);

} // namespace game
