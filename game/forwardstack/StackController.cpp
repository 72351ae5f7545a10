/*
 * Carries the stack mode's level number through a level: the stored record is read before the
 * level is built and its config chosen, and a win advances and saves it. Start, failure and
 * success are each reported to the stats.
 */
#include "game/forwardstack/StackController.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/Managers/StatsPublisher.h"
#include "Modules/SDK-Module/PayloadField.h"

#include <climits>

namespace game
{

void to_json(nlohmann::json& j, const StackController::Payload& p)
{
    j = nlohmann::json{{"CurrentLevelNumber", p.CurrentLevelNumber}};
}

void from_json(const nlohmann::json& j, StackController::Payload& p)
{
    p.CurrentLevelNumber = Tarvix::Tech::ReadPayloadInt(j, "CurrentLevelNumber", 1);
}

void StackController::OnBeforeBuildingLevel()
{
    // Without a database the record held in memory is used as it is.
    if (m_DBManager)
        m_Payload = Tarvix::Tech::GetPayload(*m_DBManager, PAYLOAD_KEY, Payload{});
    m_CurrentLevelConfig = LevelConfigForCurrentNumber();
    Tarvix::Tech::StatsPublisher::LevelStart(CurrentLevelNumber(), "Stack");
}

void StackController::CompleteLevel(bool success, int currencyCollected)
{
    // A failed level returns before the record is touched, so its number stays the same.
    if (!success)
    {
        Tarvix::Tech::StatsPublisher::LevelFail(CurrentLevelNumber(), "Stack");
        return;
    }
    // Stops at the largest int, since going past it would be undefined behaviour.
    if (m_Payload.CurrentLevelNumber < INT_MAX)
        m_Payload.CurrentLevelNumber += 1;
    m_CurrencyCollectedInLevel = currencyCollected;
    if (m_DBManager)
    {
        Tarvix::Tech::SetPayload(*m_DBManager, PAYLOAD_KEY, m_Payload);
        (void)m_DBManager->CommitDB(); // a won level must survive a crash
    }
    Tarvix::Tech::StatsPublisher::LevelSuccess(CurrentLevelNumber(), "Stack");
}

} // namespace game
