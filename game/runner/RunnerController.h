#pragma once
// The runner mode's level controller: it builds the runner levels in the runner scene, keeps the
// mode's own level number under its own store key (progress here never moves another mode's), and
// reports the levels to analytics as "RunnerLevel-N". After each build it hands the joined level
// spline to the scene's runner. It keeps itself across scene loads, as every controller does.
#include "flow/BaseGameController.h"
#include "flow/HCLevelConfig.h"

#include <string>

namespace game
{

class RunnerController
    : public Tarvix::Tech::BaseGameController<RunnerController, Tarvix::Tech::HCLevelConfig>
{
public:
    struct Payload
    {
        int CurrentLevelNumber = 1;
    };
    static inline const std::string PAYLOAD_KEY = "RUNNER_CONTROLLER_PAYLOAD_KEY";
    static constexpr const char* LEVEL_TEXT = "RunnerLevel";

    int CurrentLevelNumber() const override { return m_Payload.CurrentLevelNumber; }
    void SetCurrentLevelNumber(int number) override { m_Payload.CurrentLevelNumber = number; }
    int CurrencyCollectedInLevel() const override { return m_CurrencyCollectedInLevel; }
    void SetCurrencyCollectedInLevel(int amount) override { m_CurrencyCollectedInLevel = amount; }
    void CompleteLevel(bool success, int currencyCollected) override;

protected:
    void OnBeforeBuildingLevel() override;
    void OnAfterBuildingLevel() override;

private:
    Payload m_Payload;
    int m_CurrencyCollectedInLevel = 0;
};

// The runner scene's controller: the one that lives on, or a new one with the shipped levels (a
// list with problems is refused whole, each problem logged, and the scene then has no level).
RunnerController& EnsureRunnerController(engine::World& world, const std::string& sceneName);

} // namespace game
