#include "flow/LevelRecord.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/Managers/StatsPublisher.h"
#include "Modules/SDK-Module/PayloadField.h"

#include <climits>
#include <utility>

namespace Tarvix::Tech
{

namespace
{
// The stored form of the record.
struct StoredLevel
{
    int CurrentLevelNumber = 1;
};

void to_json(nlohmann::json& j, const StoredLevel& p)
{
    j = nlohmann::json{{"CurrentLevelNumber", p.CurrentLevelNumber}};
}

void from_json(const nlohmann::json& j, StoredLevel& p)
{
    p.CurrentLevelNumber = ReadPayloadInt(j, "CurrentLevelNumber", 1);
}
} // namespace

LevelRecord::LevelRecord(std::string storeKey, std::string levelText)
    : m_StoreKey(std::move(storeKey)), m_LevelText(std::move(levelText))
{
}

void LevelRecord::Load(DBManager* db)
{
    if (db)
        m_CurrentLevelNumber = GetPayload(*db, m_StoreKey, StoredLevel{}).CurrentLevelNumber;
}

void LevelRecord::ReportStart() const
{
    StatsPublisher::LevelStart(m_CurrentLevelNumber, m_LevelText);
}

void LevelRecord::Store(DBManager* db) const
{
    if (db)
        SetPayload(*db, m_StoreKey, StoredLevel{m_CurrentLevelNumber});
}

void LevelRecord::Complete(DBManager* db, bool success)
{
    if (!success)
    {
        StatsPublisher::LevelFail(m_CurrentLevelNumber, m_LevelText);
        return;
    }
    // The last number stays the last: a wrap would store a level that no start can build.
    if (m_CurrentLevelNumber < INT_MAX)
        m_CurrentLevelNumber += 1;
    if (db)
    {
        Store(db);
        // A won level is progress a crash must not take back: commit now, not at the next focus loss.
        (void)db->CommitDB();
    }
    StatsPublisher::LevelSuccess(m_CurrentLevelNumber, m_LevelText); // the next level's number
}

} // namespace Tarvix::Tech
