#pragma once
// Moves and turns a character from its input handler. The character's states call Move() then
// Rotate() every frame and read CurrentSpeed() for the running animation.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "input/IInputHandler.h"

#include <glm/glm.hpp>

namespace Tarvix::Tech
{

class IMovementHandler : public engine::Component
{
public:
    IInputHandler* InputHander() const { return m_InputHandler.Get(); }

    virtual float CurrentSpeed() = 0;
    virtual void Move() = 0;
    virtual void Rotate() = 0;
    virtual void MoveToDestination(const glm::vec3& destination) = 0;

    // Editor-set.
    engine::Weak<IInputHandler> m_InputHandler;
};

} // namespace Tarvix::Tech
