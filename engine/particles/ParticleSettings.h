#pragma once
// The authored shape of a particle effect. Plain data: templates and data assets fill it in.
#include <glm/glm.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine
{

struct ParticleBurst
{
    float time = 0.0f; // seconds into each cycle
    int count = 10;
};

struct ParticleSettings
{
    float duration = 5.0f; // one cycle, seconds; a looping cycle lasts at least MIN_LOOP_DURATION
    bool looping = true;
    bool playOnAwake = true; // plays each time the component is enabled
    bool useUnscaledTime = false;

    float emissionRate = 10.0f; // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    int maxParticles = 1000;

    float startLifetime = 5.0f; // seconds
    float startSpeed = 5.0f;    // units per second, along the emission direction
    float startSize = 1.0f;
    glm::vec4 startColor{1.0f};
    std::optional<float> endSize;      // reached at the end of a particle's life; none: constant
    std::optional<glm::vec4> endColor; // the same for colour (fade-outs set alpha 0)
    float gravityModifier = 0.0f;      // multiplies the engine gravity (0, -9.81, 0)

    // Emission directions: a cone around the object's up axis. 0: straight up; 180: every way.
    float coneAngle = 25.0f; // degrees, half the cone's opening
    std::uint64_t randomSeed = 0;

    static constexpr float MIN_LOOP_DURATION = 0.05f;
};

} // namespace engine
