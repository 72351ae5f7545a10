#include "engine/particles/ParticleSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine
{

namespace
{
const glm::vec3 GRAVITY(0.0f, -9.81f, 0.0f);

bool BurstEarlier(const ParticleBurst& a, const ParticleBurst& b)
{
    return a.time < b.time;
}
} // namespace

float ParticleSystem::CycleLength() const
{
    const float duration = std::max(settings.duration, 0.0f);
    // A zero-length looping cycle would never let time move on.
    return settings.looping ? std::max(duration, ParticleSettings::MIN_LOOP_DURATION) : duration;
}

void ParticleSystem::Play()
{
    if (m_Playing)
        return;
    if (!m_Emitting && m_Particles.empty())
        m_Random.Seed(settings.randomSeed); // a fresh run looks the same every time
    std::stable_sort(settings.bursts.begin(), settings.bursts.end(), BurstEarlier);
    m_Playing = true;
    m_Emitting = true;
    m_CycleTime = 0.0f;
    m_RateCarry = 0.0f;
    m_NextBurst = 0;
    // Bursts at the very start show in the frame the effect is played.
    EmitDuring(0.0f);
}

void ParticleSystem::Stop(ParticleStopBehavior behavior)
{
    m_Playing = false;
    m_Emitting = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear)
        Clear();
}

void ParticleSystem::Clear()
{
    m_Particles.clear();
}

void ParticleSystem::OnEnable()
{
    if (settings.playOnAwake)
        Play();
}

void ParticleSystem::OnDisable()
{
    Stop(ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update()
{
    Simulate(settings.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Simulate(float seconds)
{
    if (!(seconds > 0.0f))
        return;
    AgeParticles(seconds);
    if (m_Emitting)
        EmitDuring(seconds);
    // The cycle is over and nothing is left on screen: the effect has finished.
    if (m_Playing && !m_Emitting && m_Particles.empty())
        m_Playing = false;
}

void ParticleSystem::AgeParticles(float seconds)
{
    const glm::vec3 gravity = GRAVITY * settings.gravityModifier;
    for (Particle& p : m_Particles)
    {
        p.age += seconds;
        p.velocity += gravity * seconds;
        p.position += p.velocity * seconds;
        const float t = p.lifetime > 0.0f ? std::min(p.age / p.lifetime, 1.0f) : 1.0f;
        if (settings.endSize)
            p.size = settings.startSize + (*settings.endSize - settings.startSize) * t;
        if (settings.endColor)
            p.color = settings.startColor + (*settings.endColor - settings.startColor) * t;
    }
    m_Particles.erase(std::remove_if(m_Particles.begin(), m_Particles.end(),
                                     [](const Particle& p) { return p.age >= p.lifetime; }),
                      m_Particles.end());
}

void ParticleSystem::EmitDuring(float seconds)
{
    const float cycle = CycleLength();
    float remaining = seconds;
    while (m_Emitting)
    {
        // Exact at the cycle's end, so rounding never leaves a sliver of the cycle behind.
        const bool reachesEnd = remaining >= cycle - m_CycleTime;
        const float step = reachesEnd ? cycle - m_CycleTime : remaining;
        const float end = reachesEnd ? cycle : m_CycleTime + step;
        while (m_NextBurst < settings.bursts.size() && settings.bursts[m_NextBurst].time <= end &&
               settings.bursts[m_NextBurst].time <= cycle)
            Emit(settings.bursts[m_NextBurst++].count);
        m_RateCarry += std::max(settings.emissionRate, 0.0f) * step;
        const float whole = std::floor(m_RateCarry);
        m_RateCarry -= whole;
        Emit(static_cast<int>(whole));
        m_CycleTime = end;
        remaining = std::max(remaining - step, 0.0f);
        if (!reachesEnd)
            return; // the frame ended inside the cycle
        if (!settings.looping)
        {
            m_Emitting = false;
            return;
        }
        // A new cycle: its bursts at time 0 show in this frame, as they do when the effect is played.
        m_CycleTime = 0.0f;
        m_NextBurst = 0;
    }
}

void ParticleSystem::Emit(int count)
{
    const int room = std::max(settings.maxParticles, 0) - static_cast<int>(m_Particles.size());
    count = std::min(count, room);
    if (count <= 0)
        return;
    const glm::vec3 origin = GetTransform().Position();
    for (int i = 0; i < count; ++i)
    {
        Particle p;
        p.position = origin;
        p.velocity = EmissionDirection() * settings.startSpeed;
        p.size = settings.startSize;
        p.color = settings.startColor;
        p.lifetime = std::max(settings.startLifetime, 0.0f);
        m_Particles.push_back(p);
    }
}

glm::vec3 ParticleSystem::EmissionDirection()
{
    // Uniform over the spherical cap around the object's up axis.
    const float angle = std::clamp(settings.coneAngle, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f;
    const float cosTheta = 1.0f - m_Random.Next01() * (1.0f - std::cos(angle));
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = m_Random.Next01() * 2.0f * std::numbers::pi_v<float>;
    const Transform& transform = GetTransform();
    const glm::vec3 axis = transform.Up();
    const glm::vec3 side = transform.Right();
    const glm::vec3 front = transform.Forward();
    return glm::normalize(axis * cosTheta + (side * std::cos(phi) + front * std::sin(phi)) * sinTheta);
}

} // namespace engine
