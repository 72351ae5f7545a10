// The upgrade row's catalogue: what ships loads, and each mistake is named by file, field and value,
// the same words from the game's loader and from `tarvix validate`.
#include "game/upgrades/SlashUpgrades.h"
#include "game/validate/UpgradeValidate.h"
#include "game/validate/Validate.h"
#include "support/TempDir.h"
#include "upgrades/UpgradeAsset.h"

#include <gtest/gtest.h>

#include <string>

// Loads the shipped upgrade catalogue, then gives faulty ones to the parser and the validator and
// compares their first messages. Each faulty upgrade is wrapped into a full catalogue text, which
// the parser reads directly and the validator reads from a temporary file. Catalogues that are
// wrong only in their number of upgrades go to the validator alone.
TEST(UpgradeCatalogueTest, TheShippedCatalogueHoldsTheSlashModesThreeUpgrades)
{
    const auto load = Tarvix::Tech::LoadUpgradeCatalogue(game::ShippedAssetDir() / game::UPGRADES_FOLDER /
                                                         game::UPGRADES_FILE);
    // GoogleTest evaluates the streamed message only on failure, so front() is not called on the
    // empty error list of a good load.
    ASSERT_TRUE(load.Ok()) << load.errors.front();
    ASSERT_EQ(load.upgrades.size(), 3u);
    // The constant is used as an index into the loaded list, so the order of the entries in the
    // file decides which upgrade the mode gets.
    EXPECT_EQ(load.upgrades[game::SlashUpgrade::WIDER_CUT].upgradeName, "WIDER CUT");
}

TEST(UpgradeCatalogueTest, MistakesAreNamedByFileFieldAndValue)
{
    struct Case
    {
        const char* what;
        std::string upgrade;
        std::string expected;
    };
    // The expected texts are searched for as parts of the message. Only the first spells out the
    // file name, and the misspelt field pins no more than the entry it is in.
    const Case cases[] = {
        {"a table shorter than its limit",
         R"({"limit": 4, "upgradgeType": "RIGGED", "costTable": [1, 2, 3]})",
         "Upgrades.json: field \"upgrades[0].costTable\": 3 entries for a limit of 4"},
        {"a second table shorter than its limit",
         R"({"limit": 2, "upgradgeType": "RIGGED", "costTable": [1, 2], "HasLevelBasedCostTable": true,
             "SecondLevelOnwardsCostTable": [5]})",
         "field \"upgrades[0].SecondLevelOnwardsCostTable\": 1 entries for a limit of 2"},
        {"a price below 0", R"({"initialValue": -5})",
         "field \"upgrades[0].initialValue\": price -5 is below 0"},
        {"a table price below 0", R"({"limit": 1, "upgradgeType": "RIGGED", "costTable": [-1]})",
         "field \"upgrades[0].costTable[0]\": price -1 is below 0"},
        {"an unknown progression", R"({"upgradgeType": "SQUARED"})",
         "field \"upgrades[0].upgradgeType\": unknown progression \"SQUARED\""},
        {"a misspelt field", R"({"limt": 3})", "upgrades[0]"},
    };
    tests::TempDir dir;
    for (const Case& c : cases)
    {
        // The faulty upgrade is entry 0, and two empty ones bring the number to the three the
        // slash mode reads, so the count itself is not a fault in these cases.
        const std::string text = R"({"upgrades": [)" + c.upgrade + R"(, {}, {}]})";
        const auto load = Tarvix::Tech::ParseUpgradeCatalogue("Upgrades.json", text);
        ASSERT_FALSE(load.Ok()) << c.what;
        EXPECT_NE(load.errors.front().find(c.expected), std::string::npos)
            << c.what << ": " << load.errors.front();
        std::vector<std::string> problems;
        game::ValidateUpgradeFile(dir.WriteFile("Upgrades.json", text), problems);
        ASSERT_FALSE(problems.empty()) << c.what;
        EXPECT_EQ(problems.front(), load.errors.front()) << "the validator and the game say the same";
    }
    std::vector<std::string> problems;
    // An empty object is a valid upgrade, so the count is the only problem and exactly one line
    // may come back. Two lies within the row's 1 to 6 but falls short of the three the mode reads.
    game::ValidateUpgradeFile(dir.WriteFile("Upgrades.json", R"({"upgrades": [{}, {}]})"), problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("2 upgrades; the slash mode reads 3"), std::string::npos) << problems[0];
    // The list is used again, and the size check below is about the next call alone.
    problems.clear();
    // Seven is one more than the row holds, which gives a different message from the one for too
    // few.
    game::ValidateUpgradeFile(dir.WriteFile("Upgrades.json", R"({"upgrades": [{},{},{},{},{},{},{}]})"),
                              problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("7 upgrades: the row holds 1 to 6"), std::string::npos) << problems[0];
}
