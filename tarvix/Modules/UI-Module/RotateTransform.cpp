/*
 * Runs one per-frame routine that turns the object about its local z axis until disabling clears
 * the flag.
 */
#include "Modules/UI-Module/RotateTransform.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Tarvix::Tech
{

void RotateTransform::OnEnable()
{
    // Set before the routine starts, because Spin tests the flag before its first turn.
    m_IsRotation = true;
    StartRoutine(Spin());
}

void RotateTransform::OnDisable()
{
    m_IsRotation = false;
}

engine::Routine RotateTransform::Spin()
{
    while (m_IsRotation)
    {
        engine::Transform& t = GetTransform();
        glm::vec3 angles = t.LocalEulerAngles();
        angles.z -= m_RotationSpeed * engine::Time::UnscaledDeltaTime();
        t.SetLocalEulerAngles(angles);
        co_await engine::NextFrame{};
    }
}

} // namespace Tarvix::Tech
