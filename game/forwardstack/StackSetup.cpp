/*
 * Creates the StackController and fills it from the shipped level list, wrapping each level in a
 * shared config in list order. The scene name tells it which scene load to handle.
 */
#include "game/forwardstack/StackSetup.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/forwardstack/StackController.h"
#include "game/forwardstack/StackLevelList.h"
#include "game/forwardstack/StackScene.h"

#include <memory>

namespace game
{

StackController* AddForwardStackController(engine::World& world)
{
    auto* controller = world.CreateObject("StackController")->AddComponent<StackController>();
    controller->m_ScenesToHandleLoad = {FORWARD_STACK_SCENE};
    std::vector<std::string> problems;
    StackLevelList list = LoadStackLevelList(ShippedStackDir(), problems);
    if (!problems.empty())
    {
        for (const std::string& p : problems)
            engine::Log::Error("Levels", p);
        // The controller is returned even so, with no level configs, so callers get a valid
        // pointer either way.
        return controller;
    }
    for (StackLevel& level : list.levels)
    {
        auto config = std::make_shared<StackLevelConfig>();
        // The name is copied first because the next line moves the whole level, name included, out
        // of the list.
        config->m_Name = level.name;
        config->level = std::move(level);
        controller->m_LevelConfigs.push_back(config);
    }
    controller->m_LevelsToLoopFrom = list.levelsToLoopFrom;
    return controller;
}

} // namespace game
