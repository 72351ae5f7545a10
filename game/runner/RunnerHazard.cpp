/*
 * Turns a touch into the level's result: a hazard reports a death with its cause, the finish line
 * a win. Both look for RunnerOutcome on the runner's own object and do nothing without it.
 */
#include "game/runner/RunnerHazard.h"

#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "engine/core/SceneObject.h"
#include "game/runner/RunnerOutcome.h"

namespace game
{

void RunnerHazard::HandleInteraction(Tarvix::Tech::RunnerPlayerController& runnerPlayerController)
{
    if (auto* outcome = runnerPlayerController.GetSceneObject().GetComponent<RunnerOutcome>())
        outcome->Die(m_Cause);
}

void RunnerFinishLine::HandleInteraction(Tarvix::Tech::RunnerPlayerController& runnerPlayerController)
{
    if (auto* outcome = runnerPlayerController.GetSceneObject().GetComponent<RunnerOutcome>())
        outcome->Win();
}

} // namespace game
