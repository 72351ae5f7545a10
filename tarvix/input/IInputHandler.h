#pragma once
// A source of movement intent: whether a finger is down and the current drag as a 3D vector.
// Movement handlers read one of these every frame.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace Tarvix::Tech
{

class IInputHandler : public engine::Component
{
public:
    virtual bool IsFingerDown() = 0;
    // The drag since the finger went down.
    virtual glm::vec3 SwipeScaledDelta() = 0;
    // The drag of the last frame.
    virtual glm::vec3 ScaledDelta() = 0;
};

} // namespace Tarvix::Tech
