// The palette asset: what ships, and every authoring mistake refused with one line naming file,
// field and value, by the checks of `tarvix validate`.
#include "game/palettes/PaletteAsset.h"
#include "game/validate/PaletteValidate.h"
#include "game/validate/Validate.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

using Tarvix::Tech::PaletteManager;

// Palette files are checked from two sides: the shipped one must load and look varied, and small
// made-up ones must be refused for the right reason. The made-up files are joined from three JSON
// fragments, settings, palettes and worlds, and each bad case swaps one fragment while the others
// stay good. The same text then goes through the single-file check and, at the end, through the
// check of a whole asset folder.
TEST(PaletteAssetTest, TheShippedPalettesGiveTheSlashLevelsFiveDifferentLooks)
{
    const game::PaletteAssetLoad load = game::LoadPalettes(
        game::ShippedAssetDir() / game::PALETTES_FOLDER / game::PALETTES_FILE, game::SlashMaterialsByName());
    // The loader's first message is shown if there is one; the test for empty keeps the index
    // valid when loading fails without a message.
    ASSERT_TRUE(load.Ok()) << (load.errors.empty() ? "" : load.errors[0]);
    const PaletteManager::PaletteConfig* slash = nullptr;
    // The loop variable must be a reference: slash keeps its address, which has to point into
    // load.worlds after the loop ends.
    for (const auto& world : load.worlds)
        if (world.SetKey == PaletteManager::PaletteWorld::SET_1)
            slash = &world;
    ASSERT_NE(slash, nullptr);
    ASSERT_GE(slash->PaletteSet.size(), 5u);
    // A set needs an ordering, which a tuple of three floats has.
    std::set<std::tuple<float, float, float>> grounds;
    for (const auto& palette : slash->PaletteSet)
        for (const auto& c : palette->colorConfigs)
            if (c.Label == "Ground")
                grounds.insert({c.Color.r, c.Color.g, c.Color.b});
    // Equal colours collapse in the set, so five palettes of which two share a ground give 4
    // against 5. A palette without a Ground entry falls short in the same way.
    EXPECT_EQ(grounds.size(), slash->PaletteSet.size()) << "every palette has its own ground";
}

namespace
{
// A bare member without outer braces, ready for joining. Gloss is bound as a float so that a case
// can use a label that exists but belongs to the other list.
constexpr const char* PALETTE_SETTINGS = R"("settings": {"colorConfig": [
    {"Label": "Ground", "Material": "Ground", "ShaderFieldName": "color"}],
    "textureConfig": [], "floatConfig": [{"Label": "Gloss", "Material": "Stone", "ShaderFieldName": "gloss"}]})";

// The palette is passed as one object and gets its array brackets here, whereas worlds must bring
// its own, so "[]" is a valid argument.
std::string PaletteFile(const std::string& settings, const std::string& palette, const std::string& worlds)
{
    return "{" + settings + R"(, "palettes": [)" + palette + R"(], "worlds": )" + worlds + "}";
}
const std::string GOOD_PALETTE =
    R"({"name": "A", "colorConfigs": [{"Label": "Ground", "Color": "#102030"}], "fogColor": "#000000", "ambientLightColor": "#666666"})";
// The name "A" must match GOOD_PALETTE, or every case built on this pair would report an unknown
// palette as well.
const std::string GOOD_WORLDS = R"([{"SetKey": "SET_1", "PaletteSet": ["A"]}])";
} // namespace

TEST(PaletteAssetTest, MistakesAreNamedByFileFieldAndValue)
{
    struct Case
    {
        const char* what;
        std::string text;
        // Looked for anywhere in the message, so a row may leave out the file name.
        std::string expected;
    };
    const std::string S = PALETTE_SETTINGS;
    // Indexes in the messages count from 0, and a repeated world is reported at its second entry,
    // worlds[1]. The first row's settings have no textureConfig or floatConfig and still expect
    // one problem, so leaving those out must not be reported.
    const Case cases[] = {
        {"an unknown material",
         PaletteFile(
             R"("settings": {"colorConfig": [{"Label": "Ground", "Material": "Lava", "ShaderFieldName": "color"}]})",
             GOOD_PALETTE, GOOD_WORLDS),
         "Palettes.json: field \"settings.colorConfig[0].Material\": unknown material \"Lava\""},
        {"a label the settings lack",
         PaletteFile(
             S,
             R"({"name": "A", "colorConfigs": [{"Label": "Sky", "Color": "#102030"}], "fogColor": "#000000", "ambientLightColor": "#666666"})",
             GOOD_WORLDS),
         "Palettes.json: field \"palettes[0].colorConfigs[0].Label\": \"Sky\" is not bound in "
         "settings.colorConfig"},
        {"a colour written for a number",
         PaletteFile(
             S,
             R"({"name": "A", "colorConfigs": [{"Label": "Gloss", "Color": "#102030"}], "fogColor": "#000000", "ambientLightColor": "#666666"})",
             GOOD_WORLDS),
         "\"Gloss\" is bound in settings.floatConfig, not in settings.colorConfig"},
        {"a bad colour",
         PaletteFile(
             S,
             R"({"name": "A", "colorConfigs": [{"Label": "Ground", "Color": "green"}], "fogColor": "#000000", "ambientLightColor": "#666666"})",
             GOOD_WORLDS),
         "field \"palettes[0].colorConfigs[0].Color\": \"green\" is not a colour"},
        {"an unknown palette in a set",
         PaletteFile(S, GOOD_PALETTE, R"([{"SetKey": "SET_1", "PaletteSet": ["B"]}])"),
         "field \"worlds[0].PaletteSet[0]\": unknown palette \"B\""},
        {"an empty set", PaletteFile(S, GOOD_PALETTE, R"([{"SetKey": "SET_1", "PaletteSet": []}])"),
         "field \"worlds[0].PaletteSet\": is empty"},
        {"an unknown world", PaletteFile(S, GOOD_PALETTE, R"([{"SetKey": "SET_3", "PaletteSet": ["A"]}])"),
         "field \"worlds[0].SetKey\": unknown palette world \"SET_3\""},
        {"a world twice",
         PaletteFile(
             S, GOOD_PALETTE,
             R"([{"SetKey": "SET_1", "PaletteSet": ["A"]}, {"SetKey": "SET_1", "PaletteSet": ["A"]}])"),
         "field \"worlds[1].SetKey\": \"SET_1\" is listed twice"},
        {"no world for the slash levels",
         PaletteFile(S, GOOD_PALETTE, R"([{"SetKey": "SET_2", "PaletteSet": ["A"]}])"),
         "Palettes.json: field \"worlds\": no entry for \"SET_1\""},
    };
    for (const Case& c : cases)
    {
        // Names the row in a failure, since all rows share the same checks.
        SCOPED_TRACE(c.what);
        tests::TempDir dir;
        std::vector<std::string> problems;
        game::ValidatePaletteFile(dir.WriteFile("Palettes.json", c.text), problems);
        // Exactly one problem is required, so a mistake that sets off follow-up messages fails
        // too. Being fatal, it also ends the test before the remaining rows.
        ASSERT_EQ(problems.size(), 1u) << (problems.empty() ? "none" : problems[0] + " | " + problems.back());
        EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
    }
    tests::TempDir dir;
    std::vector<std::string> problems;
    // The unchanged fragments must pass, which shows that the rows fail through their one change
    // and not through the shared text.
    game::ValidatePaletteFile(
        dir.WriteFile("Palettes.json", PaletteFile(PALETTE_SETTINGS, GOOD_PALETTE, GOOD_WORLDS)), problems);
    EXPECT_TRUE(problems.empty());
    // `tarvix validate` runs the same checks on every file of the palettes folder.
    std::filesystem::create_directories(dir / "palettes");
    // The empty worlds list lacks SET_1, and the file name differs from Palettes.json, so the
    // folder check has to pick up files by place and not by name.
    dir.WriteFile("palettes/Bad.json", PaletteFile(PALETTE_SETTINGS, GOOD_PALETTE, "[]"));
    const std::vector<std::string> all = game::ValidateAssets(dir.Path());
    // Only messages with this start are counted, so anything else reported about this nearly empty
    // asset folder does not matter.
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const std::string& p)
                            { return p.rfind("Bad.json: field \"worlds\"", 0) == 0; }),
              1);
}
