/*
 * Connects the runner scene to its levels. EnsureRunnerController finds or creates the controller
 * and fills it from the shipped list; after each build OnAfterBuildingLevel passes the level's
 * spline to the runners.
 */
#include "game/runner/RunnerController.h"

#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/spline/Spline.h"
#include "game/runner/RunnerLevelList.h"

namespace game
{

void RunnerController::OnAfterBuildingLevel()
{
    engine::World& world = GetWorld();
    engine::SceneObject* level = world.FindObjectByName(Tarvix::Tech::HCLevelConfig::LEVEL_OBJECT_NAME);
    // Without a level object or spline this is null, and the runners are still given it, which
    // replaces the spline they had.
    engine::Spline* spline = level ? level->GetComponent<engine::Spline>() : nullptr;
    for (auto* runner : world.FindObjectsOfType<Tarvix::Tech::RunnerPlayerController>(true))
        runner->SetSpline(spline);
}

RunnerController& EnsureRunnerController(engine::World& world, const std::string& sceneName)
{
    // A living controller is returned untouched: its levels are not read again and sceneName is
    // not used.
    if (RunnerController::HasInstance())
        return *RunnerController::Instance();
    auto* controller = world.CreateObject("RunnerController")->AddComponent<RunnerController>();
    controller->m_GameConfig = std::make_shared<Tarvix::Tech::GameConfig>();
    controller->m_GameConfig->NeedSplinesInLevelGeneration = true;
    controller->m_ScenesToHandleLoad = {sceneName};
    std::vector<std::string> problems;
    RunnerLevelList list = LoadRunnerLevelList(ShippedRunnerDir(), problems);
    for (const std::string& p : problems)
        engine::Log::Error("RunnerLevels", p);
    if (problems.empty())
    {
        controller->m_LevelConfigs = list.Configs();
        controller->m_LevelsToLoopFrom = list.levelsToLoopFrom;
    }
    return *controller;
}

} // namespace game
