#pragma once
// A small seeded random source that gives the same sequence for a seed on every compiler and
// standard library (the standard distributions do not: their algorithms are unspecified).
#include <cstdint>

namespace engine
{

class SeededRandom
{
public:
    explicit SeededRandom(std::uint64_t seed = 0) : m_State(seed) {}

    void Seed(std::uint64_t seed) { m_State = seed; }

    // SplitMix64: every seed, zero included, gives a full-period sequence.
    std::uint64_t NextU64()
    {
        std::uint64_t z = (m_State += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, bound); 0 for a bound of 0. Rejection keeps small bounds unbiased.
    std::uint32_t NextBelow(std::uint32_t bound)
    {
        if (bound == 0)
            return 0;
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t x = NextU64();
        while (x >= limit)
            x = NextU64();
        return static_cast<std::uint32_t>(x % bound);
    }

    // Uniform in [0, 1), 24 bits of precision.
    float Next01() { return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f); }

    // Uniform in [min, max).
    float Range(float min, float max) { return min + (max - min) * Next01(); }

private:
    std::uint64_t m_State;
};

} // namespace engine
