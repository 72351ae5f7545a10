#pragma once
// A mode's stored level record: the number of the level to play, kept under the mode's own store key
// so progress in one mode never moves another's, and reported to analytics under the mode's prefix.
#include "Modules/SDK-Module/DBManager.h"

#include <string>

namespace Tarvix::Tech
{

class LevelRecord
{
public:
    LevelRecord(std::string storeKey, std::string levelText);

    int CurrentLevelNumber() const { return m_CurrentLevelNumber; }
    void SetCurrentLevelNumber(int number) { m_CurrentLevelNumber = number; }

    // Reads the stored record: level 1 when there is none.
    void Load(DBManager* db);
    void ReportStart() const;
    // Stores the current number without committing.
    void Store(DBManager* db) const;
    // A win moves on to the next level, stored and committed at once; a loss keeps the number. Either
    // is reported, a win with the next level's number.
    void Complete(DBManager* db, bool success);

private:
    std::string m_StoreKey;
    std::string m_LevelText;
    int m_CurrentLevelNumber = 1;
};

} // namespace Tarvix::Tech
