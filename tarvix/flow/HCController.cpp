#include "flow/HCController.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/Managers/StatsPublisher.h"
#include "Modules/SDK-Module/PayloadField.h"
#include "engine/core/Log.h"

#include <climits>

namespace Tarvix::Tech
{

void to_json(nlohmann::json& j, const HCController::Payload& p)
{
    j = nlohmann::json{{"CurrentLevelNumber", p.CurrentLevelNumber}};
}

void from_json(const nlohmann::json& j, HCController::Payload& p)
{
    p.CurrentLevelNumber = ReadPayloadInt(j, "CurrentLevelNumber", 1);
}

void HCController::OnBeforeBuildingLevel()
{
    if (m_DBManager)
        m_Payload = GetPayload(*m_DBManager, PAYLOAD_KEY, Payload{});
    m_CurrentLevelConfig = LevelConfigForCurrentNumber(); // null, and logged, when nothing fits
    StatsPublisher::LevelStart(CurrentLevelNumber(), "Level");
}

void HCController::StoreCurrentLevelNumber(int number)
{
    m_Payload.CurrentLevelNumber = number;
    if (m_DBManager)
        SetPayload(*m_DBManager, PAYLOAD_KEY, m_Payload);
}

void HCController::CompleteLevel(bool success, int currencyCollected)
{
    if (!success)
    {
        StatsPublisher::LevelFail(CurrentLevelNumber(), "Level");
        return;
    }
    // The last number stays the last: a wrap would store a level that no start can build.
    if (m_Payload.CurrentLevelNumber < INT_MAX)
        m_Payload.CurrentLevelNumber += 1;
    m_CurrencyCollectedInLevel = currencyCollected;
    if (m_DBManager)
    {
        SetPayload(*m_DBManager, PAYLOAD_KEY, m_Payload);
        // A won level is progress a crash must not take back: commit now, not at the next focus loss.
        (void)m_DBManager->CommitDB();
    }
    StatsPublisher::LevelSuccess(CurrentLevelNumber(), "Level"); // the next level's number
}

} // namespace Tarvix::Tech
