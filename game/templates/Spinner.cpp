/*
 * Adds a small turn to the object's local rotation on each update, scaled by the frame's time.
 */
#include "game/templates/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace game
{

void Spinner::Update()
{
    engine::Transform& transform = GetTransform();
    const float angle = glm::radians(degreesPerSecond * engine::Time::DeltaTime());
    // Multiplying on the right turns about the object's own Z, however it is tilted. At 180
    // degrees per second, a 0.02 s frame adds 3.6 degrees.
    transform.SetLocalRotation(transform.LocalRotation() *
                               glm::angleAxis(angle, glm::vec3(0.0f, 0.0f, 1.0f)));
}

} // namespace game
