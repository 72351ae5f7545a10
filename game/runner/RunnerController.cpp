#include "game/runner/RunnerController.h"

#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/Managers/StatsPublisher.h"
#include "Modules/SDK-Module/PayloadField.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/spline/Spline.h"
#include "game/runner/RunnerLevelList.h"

#include <climits>

namespace game
{

void to_json(nlohmann::json& j, const RunnerController::Payload& p)
{
    j = nlohmann::json{{"CurrentLevelNumber", p.CurrentLevelNumber}};
}

void from_json(const nlohmann::json& j, RunnerController::Payload& p)
{
    p.CurrentLevelNumber = Tarvix::Tech::ReadPayloadInt(j, "CurrentLevelNumber", 1);
}

void RunnerController::OnBeforeBuildingLevel()
{
    if (m_DBManager)
        m_Payload = Tarvix::Tech::GetPayload(*m_DBManager, PAYLOAD_KEY, Payload{});
    m_CurrentLevelConfig = LevelConfigForCurrentNumber(); // null, and logged, when nothing fits
    Tarvix::Tech::StatsPublisher::LevelStart(CurrentLevelNumber(), LEVEL_TEXT);
}

void RunnerController::OnAfterBuildingLevel()
{
    engine::World& world = GetWorld();
    engine::SceneObject* level = world.FindObjectByName(Tarvix::Tech::HCLevelConfig::LEVEL_OBJECT_NAME);
    engine::Spline* spline = level ? level->GetComponent<engine::Spline>() : nullptr;
    for (auto* runner : world.FindObjectsOfType<Tarvix::Tech::RunnerPlayerController>(true))
        runner->SetSpline(spline);
}

void RunnerController::CompleteLevel(bool success, int currencyCollected)
{
    if (!success)
    {
        Tarvix::Tech::StatsPublisher::LevelFail(CurrentLevelNumber(), LEVEL_TEXT);
        return;
    }
    if (m_Payload.CurrentLevelNumber < INT_MAX)
        m_Payload.CurrentLevelNumber += 1;
    m_CurrencyCollectedInLevel = currencyCollected;
    if (m_DBManager)
    {
        Tarvix::Tech::SetPayload(*m_DBManager, PAYLOAD_KEY, m_Payload);
        (void)m_DBManager->CommitDB(); // a won level is progress a crash must not take back
    }
    Tarvix::Tech::StatsPublisher::LevelSuccess(CurrentLevelNumber(), LEVEL_TEXT);
}

RunnerController& EnsureRunnerController(engine::World& world, const std::string& sceneName)
{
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
