/*
 * Moves an object along its forward axis by speed times frame time: 10 units per second over 0.02
 * s gives 0.2 units.
 */
#include "interaction/Demo/Host.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace Tarvix::Tech::IS::Demo
{

void WalkForward(engine::Component& component, float speed)
{
    engine::Transform& t = component.GetTransform();
    t.Translate(t.Forward() * (speed * component.GetWorld().GetTime().deltaTime));
}

void Host::Update()
{
    WalkForward(*this, SPEED);
}

} // namespace Tarvix::Tech::IS::Demo
