#pragma once
// Random player-like names from our own word lists. The same seed gives the same names, in the
// same order, on every platform.
#include "engine/core/SeededRandom.h"

#include <cstdint>
#include <string>

namespace engine
{

enum class NameStyle
{
    FirstName,        // "Mira"
    FirstAndLastName, // "Mira Saltmarsh"
    FirstAndInitial,  // "Mira S."
};

class RandomNames
{
public:
    explicit RandomNames(std::uint64_t seed = 0) : m_Random(seed) {}

    void Seed(std::uint64_t seed) { m_Random.Seed(seed); }
    std::string FirstName();
    std::string LastName();
    std::string Next(NameStyle style);

private:
    SeededRandom m_Random;
};

} // namespace engine
