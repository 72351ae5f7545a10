#pragma once
// Turns its object about its own forward axis at a steady rate of game time (a saw blade).
#include "engine/core/Component.h"

namespace game
{

class Spinner : public engine::Component
{
public:
    float degreesPerSecond = 180.0f;

    void Update() override;
};

} // namespace game
