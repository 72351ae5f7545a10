#pragma once
// The controller of a mode whose stored record is the level number alone. T1 (the concrete
// controller) names its store key, PAYLOAD_KEY, and its analytics prefix, LEVEL_TEXT; T2 is its level
// configuration. Each load reads the record and builds the level for its number; a win stores the
// next number at once.
#include "flow/BaseGameController.h"
#include "flow/LevelRecord.h"

namespace Tarvix::Tech
{

template <class T1, class T2>
class LevelRecordController : public BaseGameController<T1, T2>
{
public:
    LevelRecordController() : m_Record(T1::PAYLOAD_KEY, T1::LEVEL_TEXT) {}

    int CurrentLevelNumber() const override { return m_Record.CurrentLevelNumber(); }
    void SetCurrentLevelNumber(int number) override { m_Record.SetCurrentLevelNumber(number); }
    int CurrencyCollectedInLevel() const override { return m_CurrencyCollectedInLevel; }
    void SetCurrencyCollectedInLevel(int amount) override { m_CurrencyCollectedInLevel = amount; }

    void CompleteLevel(bool success, int currencyCollected) override
    {
        if (success)
            m_CurrencyCollectedInLevel = currencyCollected;
        m_Record.Complete(this->m_DBManager.Get(), success);
    }

protected:
    void OnBeforeBuildingLevel() override
    {
        m_Record.Load(this->m_DBManager.Get());
        this->m_CurrentLevelConfig =
            this->LevelConfigForCurrentNumber(); // null, and logged, when nothing fits
        m_Record.ReportStart();
    }

    LevelRecord m_Record;
    int m_CurrencyCollectedInLevel = 0;
};

} // namespace Tarvix::Tech
