#pragma once
// A moving hazard of the runner mode: the runner that touches it dies, with the hazard's cause on
// the fail screen. It moves along its path with a MoveOnPath; `m_PathStart` is where that path
// begins, so whoever watches it can tell where it will be.
#include "Modules/Runner-Module/IRunnerObject.h"

#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <string>

namespace Tarvix::Tech
{
class MoveOnPath;
}

namespace game
{

class RunnerHazard : public Tarvix::Tech::IRunnerObject
{
public:
    std::string m_Cause = "Hit by a hazard";
    engine::Weak<Tarvix::Tech::MoveOnPath> m_Mover;
    glm::vec3 m_PathStart{0.0f}; // in the mover's parent space
    glm::vec3 m_HalfExtents{0.5f};

    void HandleInteraction(Tarvix::Tech::RunnerPlayerController& runnerPlayerController) override;
};

// The finish gate: the runner that reaches it wins.
class RunnerFinishLine : public Tarvix::Tech::IRunnerObject
{
public:
    void HandleInteraction(Tarvix::Tech::RunnerPlayerController& runnerPlayerController) override;
};

} // namespace game
