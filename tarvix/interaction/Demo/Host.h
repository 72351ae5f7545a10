#pragma once
// Demonstration host: walks forward (its +Z) at 10 units per second of frame time.
#include "engine/core/Component.h"

namespace Tarvix::Tech::IS::Demo
{

class Host : public engine::Component
{
public:
    static constexpr float SPEED = 10.0f;

    void Update() override;
};

// One frame's walk of `component`'s object along its forward axis.
void WalkForward(engine::Component& component, float speed);

} // namespace Tarvix::Tech::IS::Demo
