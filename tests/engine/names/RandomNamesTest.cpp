/*
 * Checks that random names depend on nothing but the seed and are made of words from the name
 * lists. Most tests compare whole sequences from Draw, which starts a new generator on each call,
 * or look words up with Listed. The last test ties the NameGenerator component to the same
 * sequence, so a change to either side shows up as a difference.
 */
#include "engine/names/RandomNames.h"
#include "engine/core/World.h"
#include "engine/names/NameGenerator.h"
#include "engine/names/NameLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace
{
using namespace engine;

std::vector<std::string> Draw(std::uint64_t seed, NameStyle style, int count)
{
    RandomNames names(seed);
    std::vector<std::string> out;
    for (int i = 0; i < count; ++i)
        out.push_back(names.Next(style));
    return out;
}

bool Listed(const std::vector<std::string_view>& list, const std::string& word)
{
    return std::find(list.begin(), list.end(), word) != list.end();
}

TEST(RandomNamesTest, TheSameSeedGivesTheSameNamesAndOtherSeedsOthers)
{
    EXPECT_EQ(Draw(42, NameStyle::FirstAndLastName, 50), Draw(42, NameStyle::FirstAndLastName, 50));
    EXPECT_NE(Draw(42, NameStyle::FirstAndLastName, 50), Draw(43, NameStyle::FirstAndLastName, 50));
    RandomNames reseeded(7);
    reseeded.Next(NameStyle::FirstName);
    // Seeding again must discard the state left by the draw above, or the next name would be the
    // second of a sequence and not the first.
    reseeded.Seed(42);
    EXPECT_EQ(reseeded.Next(NameStyle::FirstAndLastName), Draw(42, NameStyle::FirstAndLastName, 1)[0]);
}

// Pinned so a change of generator (or a standard library's distribution sneaking in) shows up:
// the same seed must give the same rivals on every platform the game ships on.
TEST(RandomNamesTest, ASeedGivesThePinnedSequence)
{
    EXPECT_EQ(
        Draw(2024, NameStyle::FirstAndLastName, 4),
        (std::vector<std::string>{"Fenna Copperfield", "Lira Amberley", "Pim Thornby", "Amara Oakhurst"}));
    EXPECT_EQ(SeededRandom(0).NextU64(), 0xE220A8397B1DCDAFull); // the generator's published first output
}

TEST(RandomNamesTest, EveryStyleIsBuiltFromTheLists)
{
    RandomNames names(5);
    for (int i = 0; i < 200; ++i)
    {
        const std::string first = names.Next(NameStyle::FirstName);
        EXPECT_TRUE(Listed(FirstNames(), first)) << first;

        const std::string full = names.Next(NameStyle::FirstAndLastName);
        // The split is at the first space, so a first name that contained a space would be cut
        // short and fail its lookup.
        const auto space = full.find(' ');
        ASSERT_NE(space, std::string::npos) << full;
        EXPECT_TRUE(Listed(FirstNames(), full.substr(0, space))) << full;
        EXPECT_TRUE(Listed(LastNames(), full.substr(space + 1))) << full;

        const std::string initial = names.Next(NameStyle::FirstAndInitial);
        // One letter, a space, the initial and the dot make 4. The check also keeps size() - 3
        // below from wrapping around. In "Pim T." the size is 6, so the space is expected at index
        // 3.
        ASSERT_GE(initial.size(), 4u);
        EXPECT_EQ(initial.substr(initial.size() - 3, 1), " ");
        EXPECT_EQ(initial.back(), '.');
    }
}

TEST(RandomNamesTest, DrawsReachEveryNameOfTheList)
{
    RandomNames names(11);
    std::set<std::string> seen;
    for (int i = 0; i < 5000; ++i)
        seen.insert(names.FirstName());
    // The set drops repeats, so this also fails if the list holds a name twice. The fixed seed
    // makes the result the same on every run.
    EXPECT_EQ(seen.size(), FirstNames().size());
}

TEST(NameGeneratorTest, GeneratorsWithTheSameSeedAgreeAndRestartReplays)
{
    World world;
    auto make = [&](std::uint64_t seed)
    {
        // The batch stays open until the lambda returns, so the seed is set before it closes.
        World::SpawnBatch batch(world);
        auto* generator = world.CreateObject("Names")->AddComponent<NameGenerator>();
        generator->seed = seed;
        return generator;
    };
    NameGenerator* a = make(99);
    NameGenerator* b = make(99);
    std::vector<std::string> first;
    // Drawing from both in turn would reveal any state the two generators shared.
    for (int i = 0; i < 10; ++i)
    {
        first.push_back(a->NextName());
        EXPECT_EQ(first.back(), b->NextName());
    }
    // No style was set on the component, so this also pins its default to first and last name.
    EXPECT_EQ(first, Draw(99, NameStyle::FirstAndLastName, 10));
    a->Restart();
    EXPECT_EQ(a->NextName(), first[0]);
}

} // namespace
