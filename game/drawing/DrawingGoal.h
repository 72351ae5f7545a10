#pragma once
// The goal's trigger: the ball touching it wins the level.
#include "engine/core/Component.h"

namespace game
{

class DrawingGoal : public engine::Component
{
public:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
