#pragma once
// The hyper-casual game controller: keeps the level number in the store and reports level start,
// success and failure. Winning stores and reports the next level's number.
#include "flow/BaseGameController.h"
#include "flow/HCLevelConfig.h"

#include "engine/core/Handle.h"

#include <string>

namespace engine
{
class Spline;
}

namespace Tarvix::Tech
{

class HCController : public BaseGameController<HCController, HCLevelConfig>
{
public:
    struct Payload
    {
        int CurrentLevelNumber = 1;
    };
    static inline const std::string PAYLOAD_KEY = "DEFAULT_HC_CONTROLLER_PAYLOAD_KEY";

    // Editor-set: the spline the runner follows.
    engine::Weak<engine::Spline> LevelSpline;

    int CurrentLevelNumber() const override { return m_Payload.CurrentLevelNumber; }
    void SetCurrentLevelNumber(int number) override { m_Payload.CurrentLevelNumber = number; }
    int CurrencyCollectedInLevel() const override { return m_CurrencyCollectedInLevel; }
    void SetCurrencyCollectedInLevel(int amount) override { m_CurrencyCollectedInLevel = amount; }
    void CompleteLevel(bool success, int currencyCollected) override;
    // Puts the player on `number` and stores it at once, so the next load plays it (a tester's jump).
    void StoreCurrentLevelNumber(int number);

protected:
    void OnBeforeBuildingLevel() override;
    void OnAfterBuildingLevel() override {}

    Payload m_Payload;
    int m_CurrencyCollectedInLevel = 0;
};

} // namespace Tarvix::Tech
