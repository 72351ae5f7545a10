/*
 * Sums fading sine waves, one set per running impulse, into a position offset. Impulse adds an
 * entry with random phases, Advance ages the entries and drops finished ones, and Offset reads
 * them without changing anything.
 */
#include "engine/camera/CameraShake.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{
constexpr float TWO_PI = 6.28318530717959f;
// Slightly different rates per axis, so the shake wanders instead of moving along a line.
const glm::vec3 AXIS_RATE(1.0f, 0.87f, 1.13f);
} // namespace

void CameraShake::Impulse(const CameraShakeImpulse& impulse)
{
    // The negated comparisons reject NaN too, and a positive duration keeps the division in Offset
    // valid.
    if (!(impulse.duration > 0.0f) || !(impulse.amplitude > 0.0f))
        return;
    // Seeding waits for the first accepted impulse, so the seed can be set until then; later
    // changes to it have no effect.
    if (!m_Seeded)
    {
        m_Random.Seed(seed);
        m_Seeded = true;
    }
    Active active;
    active.impulse = impulse;
    active.phase = glm::vec3(m_Random.Next01(), m_Random.Next01(), m_Random.Next01()) * TWO_PI;
    m_Active.push_back(active);
}

glm::vec3 CameraShake::Offset() const
{
    glm::vec3 offset(0.0f);
    for (const Active& a : m_Active)
    {
        const float remaining = 1.0f - a.elapsed / a.impulse.duration;
        // Halfway through, an amplitude of 0.2 is down to 0.2 * 0.25 = 0.05 per axis.
        const float envelope = remaining * remaining; // eases out to rest
        const glm::vec3 angle = AXIS_RATE * (TWO_PI * a.impulse.frequency * a.elapsed) + a.phase;
        offset += glm::vec3(std::sin(angle.x), std::sin(angle.y), std::sin(angle.z)) *
                  (a.impulse.amplitude * envelope);
    }
    return offset;
}

void CameraShake::Advance(float seconds)
{
    if (!(seconds > 0.0f))
        return;
    for (Active& a : m_Active)
        a.elapsed += seconds;
    // Expired entries have to go: past the duration the squared envelope would grow again.
    m_Active.erase(std::remove_if(m_Active.begin(), m_Active.end(),
                                  [](const Active& a) { return a.elapsed >= a.impulse.duration; }),
                   m_Active.end());
}

} // namespace engine
