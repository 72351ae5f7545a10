#pragma once
// The runner mode's level controller: it builds the runner levels in the runner scene, keeps the
// mode's own level number under its own store key (progress here never moves another mode's), and
// reports the levels to analytics as "RunnerLevel-N". After each build it hands the joined level
// spline to the scene's runner. It keeps itself across scene loads, as every controller does.
#include "flow/HCLevelConfig.h"
#include "flow/LevelRecordController.h"

#include <string>

namespace game
{

class RunnerController
    : public Tarvix::Tech::LevelRecordController<RunnerController, Tarvix::Tech::HCLevelConfig>
{
public:
    static inline const std::string PAYLOAD_KEY = "RUNNER_CONTROLLER_PAYLOAD_KEY";
    static constexpr const char* LEVEL_TEXT = "RunnerLevel";

protected:
    void OnAfterBuildingLevel() override;
};

// The runner scene's controller: the one that lives on, or a new one with the shipped levels (a
// list with problems is refused whole, each problem logged, and the scene then has no level).
RunnerController& EnsureRunnerController(engine::World& world, const std::string& sceneName);

} // namespace game
