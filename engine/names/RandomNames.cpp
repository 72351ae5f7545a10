/*
 * Turns picks from one seeded generator into names; each pick advances it, so the order of calls
 * decides the result.
 */
#include "engine/names/RandomNames.h"

#include "engine/names/NameLists.h"

namespace engine
{

namespace
{
std::string Pick(SeededRandom& random, const std::vector<std::string_view>& words)
{
    return std::string(words[random.NextBelow(static_cast<std::uint32_t>(words.size()))]);
}
} // namespace

std::string RandomNames::FirstName()
{
    return Pick(m_Random, FirstNames());
}

std::string RandomNames::LastName()
{
    return Pick(m_Random, LastNames());
}

std::string RandomNames::Next(NameStyle style)
{
    // Drawn in its own statement: within one expression C++ leaves open which call runs first, and
    // the names would depend on the compiler.
    std::string first = FirstName();
    switch (style)
    {
    case NameStyle::FirstName:
        return first;
    case NameStyle::FirstAndLastName:
        return first + " " + LastName();
    case NameStyle::FirstAndInitial:
        return first + " " + LastName().substr(0, 1) + ".";
    }
    return first;
}

} // namespace engine
