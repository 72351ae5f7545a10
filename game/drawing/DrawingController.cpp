/*
 * Looks for a live controller first and only otherwise creates one and loads its level configs;
 * one problem anywhere in the loaded list leaves the new controller without levels.
 */
#include "game/drawing/DrawingController.h"

#include "engine/core/Log.h"
#include "game/drawing/DrawingScene.h"

namespace game
{

DrawingController& InstallDrawingController(engine::World& world)
{
    // A live controller is returned as it stands, so later calls read no files and add no level
    // twice.
    if (DrawingController* live = world.FindObjectOfType<DrawingController>())
        return *live;
    engine::SceneObject* node = world.CreateObject("DrawingController");
    auto* controller = node->AddComponent<DrawingController>();
    controller->m_ScenesToHandleLoad = {DRAWING_SCENE};
    DrawingLevelList list = LoadDrawingLevels(ShippedDrawingDir());
    for (const std::string& problem : list.errors)
        engine::Log::Error("Levels", problem);
    if (!list.Ok())
        return *controller;
    for (DrawingLevel& level : list.levels)
        controller->m_LevelConfigs.push_back(std::make_shared<DrawingLevelConfig>(std::move(level)));
    controller->m_LevelsToLoopFrom = list.levelsToLoopFrom;
    return *controller;
}

} // namespace game
