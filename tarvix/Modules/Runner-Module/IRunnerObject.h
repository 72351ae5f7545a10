#pragma once
// Something the runner reacts to when it runs into it: the runner hands itself over on contact.
#include "engine/core/Component.h"

namespace Tarvix::Tech
{

class RunnerPlayerController;

class IRunnerObject : public engine::Component
{
public:
    virtual void HandleInteraction(RunnerPlayerController& runnerPlayerController) = 0;
};

} // namespace Tarvix::Tech
