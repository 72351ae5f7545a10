#pragma once
// A component that hands out random names, one per call, for lists of made-up players.
// Set `seed` and `style` before Awake (in a spawn batch); the sequence starts at Awake.
#include "engine/core/Component.h"
#include "engine/names/RandomNames.h"

#include <string>

namespace engine
{

class NameGenerator : public Component
{
public:
    std::uint64_t seed = 1;
    NameStyle style = NameStyle::FirstAndLastName;

    void Awake() override { m_Names.Seed(seed); }
    std::string NextName() { return m_Names.Next(style); }
    // Starts the sequence again, from `seed` as it is now.
    void Restart() { m_Names.Seed(seed); }

private:
    RandomNames m_Names{seed};
};

} // namespace engine
