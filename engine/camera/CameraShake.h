#pragma once
// Camera shake: impulses of a given amplitude (world units), frequency (Hz) and duration (s), each
// fading out to exactly nothing at its end. Overlapping impulses add up. Put it on the camera
// brain's object: the brain advances it on its own clock and adds the offset on top of the pose.
#include "engine/core/Component.h"
#include "engine/core/SeededRandom.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine
{

struct CameraShakeImpulse
{
    float amplitude = 0.2f;
    float frequency = 15.0f;
    float duration = 0.4f;
};

class CameraShake : public Component
{
public:
    std::uint64_t seed = 0; // the same seed shakes the same way

    void Impulse(const CameraShakeImpulse& impulse);
    void Impulse(float amplitude, float frequency, float duration)
    {
        Impulse(CameraShakeImpulse{amplitude, frequency, duration});
    }
    void StopShaking() { m_Active.clear(); }

    bool IsShaking() const { return !m_Active.empty(); }
    glm::vec3 Offset() const;
    void Advance(float seconds);

private:
    struct Active
    {
        CameraShakeImpulse impulse;
        float elapsed = 0.0f;
        glm::vec3 phase{0.0f};
    };
    std::vector<Active> m_Active;
    SeededRandom m_Random;
    bool m_Seeded = false;
};

} // namespace engine
