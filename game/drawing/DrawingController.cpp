#include "game/drawing/DrawingController.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/Managers/StatsPublisher.h"
#include "Modules/SDK-Module/PayloadField.h"
#include "engine/core/Log.h"
#include "game/drawing/DrawingScene.h"

#include <climits>

namespace game
{

void to_json(nlohmann::json& j, const DrawingController::Payload& p)
{
    j = nlohmann::json{{"CurrentLevelNumber", p.CurrentLevelNumber}};
}

void from_json(const nlohmann::json& j, DrawingController::Payload& p)
{
    p.CurrentLevelNumber = Tarvix::Tech::ReadPayloadInt(j, "CurrentLevelNumber", 1);
}

void DrawingController::OnBeforeBuildingLevel()
{
    if (m_DBManager)
        m_Payload = Tarvix::Tech::GetPayload(*m_DBManager, PAYLOAD_KEY, Payload{});
    m_CurrentLevelConfig = LevelConfigForCurrentNumber();
    Tarvix::Tech::StatsPublisher::LevelStart(CurrentLevelNumber(), "Level");
}

void DrawingController::CompleteLevel(bool success, int currencyCollected)
{
    if (!success)
    {
        Tarvix::Tech::StatsPublisher::LevelFail(CurrentLevelNumber(), "Level");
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
    Tarvix::Tech::StatsPublisher::LevelSuccess(CurrentLevelNumber(), "Level");
}

DrawingController& InstallDrawingController(engine::World& world)
{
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
