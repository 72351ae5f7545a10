#pragma once
// A particle system simulated on the CPU, on the engine clock (scaled time unless told otherwise).
//
// Playing: emits for `duration` seconds (rate and bursts), then starts a new cycle when looping;
// a non-looping system stops playing once its cycle is over and its last particle has died.
// Stop() ends playing at once: no new particles, the live ones finish their lives (IsAlive()).
// Disabling the component stops and clears it; enabling it plays again when `playOnAwake`.
#include "engine/core/Component.h"
#include "engine/core/SeededRandom.h"
#include "engine/particles/Particle.h"
#include "engine/particles/ParticleSettings.h"

#include <vector>

namespace engine
{

enum class ParticleStopBehavior
{
    StopEmitting,
    StopEmittingAndClear,
};

class ParticleSystem : public Component
{
public:
    ParticleSettings settings;

    void Play(); // no effect while playing
    void Stop(ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Clear(); // removes every live particle
    // Advances the effect by `seconds` (Update does this each frame; tests and pre-warming call it).
    void Simulate(float seconds);

    bool IsPlaying() const { return m_Playing; }
    bool IsEmitting() const { return m_Emitting; }
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    float Duration() const { return settings.duration; }
    float PlaybackTime() const { return m_CycleTime; } // seconds into the current cycle
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }
    const std::vector<Particle>& Particles() const { return m_Particles; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float CycleLength() const;
    void AgeParticles(float seconds);
    void EmitDuring(float seconds);
    void Emit(int count);
    glm::vec3 EmissionDirection();

    std::vector<Particle> m_Particles;
    SeededRandom m_Random;
    float m_CycleTime = 0.0f;
    float m_RateCarry = 0.0f; // fraction of a particle owed by the emission rate
    std::size_t m_NextBurst = 0;
    bool m_Playing = false;
    bool m_Emitting = false;
};

} // namespace engine
