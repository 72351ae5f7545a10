#include "flow/HCController.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/Managers/StatsPublisher.h"
#include "engine/core/Log.h"

#include <stdexcept>

namespace Tarvix::Tech
{

void to_json(nlohmann::json& j, const HCController::Payload& p)
{
    j = nlohmann::json{{"CurrentLevelNumber", p.CurrentLevelNumber}};
}

void from_json(const nlohmann::json& j, HCController::Payload& p)
{
    j.at("CurrentLevelNumber").get_to(p.CurrentLevelNumber);
}

void HCController::OnBeforeBuildingLevel()
{
    if (m_DBManager)
        m_Payload = GetPayload(*m_DBManager, PAYLOAD_KEY, Payload{});
    try
    {
        m_CurrentLevelConfig = LevelConfigForCurrentNumber();
    }
    catch (const std::invalid_argument& e)
    {
        // Loop-from outside the level list: the validator reports it, this keeps the frame alive.
        engine::Log::Error("HCController", "m_LevelsToLoopFrom = " + std::to_string(m_LevelsToLoopFrom) +
                                               " does not fit the " + std::to_string(m_LevelConfigs.size()) +
                                               " level configurations: " + e.what());
        m_CurrentLevelConfig = nullptr;
    }
    StatsPublisher::LevelStart(CurrentLevelNumber(), "Level");
}

void HCController::CompleteLevel(bool success, int currencyCollected)
{
    if (!success)
    {
        StatsPublisher::LevelFail(CurrentLevelNumber(), "Level");
        return;
    }
    m_Payload.CurrentLevelNumber += 1;
    m_CurrencyCollectedInLevel = currencyCollected;
    if (m_DBManager)
        SetPayload(*m_DBManager, PAYLOAD_KEY, m_Payload);
    StatsPublisher::LevelSuccess(CurrentLevelNumber(), "Level"); // the next level's number
}

} // namespace Tarvix::Tech
