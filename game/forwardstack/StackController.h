#pragma once
// The persistent controller of the forward-stack levels. It keeps its own level record, under its
// own key, so progress here never moves another mode's; it becomes the current controller each
// time one of its scenes loads.
#include "flow/BaseGameController.h"
#include "game/forwardstack/StackLevelConfig.h"

#include <string>

namespace game
{

class StackController : public Tarvix::Tech::BaseGameController<StackController, StackLevelConfig>
{
public:
    struct Payload
    {
        int CurrentLevelNumber = 1;
    };
    static inline const std::string PAYLOAD_KEY = "FORWARD_STACK_CONTROLLER_PAYLOAD_KEY";

    int CurrentLevelNumber() const override { return m_Payload.CurrentLevelNumber; }
    void SetCurrentLevelNumber(int number) override { m_Payload.CurrentLevelNumber = number; }
    int CurrencyCollectedInLevel() const override { return m_CurrencyCollectedInLevel; }
    void SetCurrencyCollectedInLevel(int amount) override { m_CurrencyCollectedInLevel = amount; }
    void CompleteLevel(bool success, int currencyCollected) override;

protected:
    void OnBeforeBuildingLevel() override;

private:
    Payload m_Payload;
    int m_CurrencyCollectedInLevel = 0;
};

} // namespace game
