// The slash-action level data refused with one exact line per problem (file, field, value), by the
// loader the game uses and by `tarvix validate`.
#include "game/levels/SlashLevelList.h"
#include "game/templates/EnemyTemplates.h"
#include "game/templates/SlashCatalogue.h"
#include "game/validate/Validate.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace
{
// A shipped asset's text, for the files these cases leave as they ship.
std::string ShippedText(const std::string& name)
{
    // A file that cannot be opened gives an empty text and no message here, so a missing shipped
    // asset shows up only in the checks run on the folder written from it.
    std::ifstream in(game::ShippedAssetDir() / name);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A small valid folder: one level of a start, a fight with one melee enemy, and the finish.
std::map<std::string, std::string> ValidFiles()
{
    // The numbers of these pieces fit together. A ground slab centred at y 4.5 and 1 high has its
    // top at 4.5 + 0.5 = 5, the height of the fight's enemy and of the finish line. The enemy at z
    // 12 is inside the combat area, which spans 10 - 6 = 4 to 10 + 6 = 16, and the exit at z 18 is
    // past the area but still over the ground, which ends at 20. The cases below replace one file
    // and expect no line about the others, so each text here must stay free of problems.
    return {
        {"slash/SlashLevels.json", R"({"levelsToLoopFrom": 1,
             "levels": [{"name": "Level 1", "pieces": ["Start", "Fight", "End"]}]})"},
        {"slash/pieces/Start.json", R"({"spline": [[0, 0, 0], [0, 0, 10]],
             "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}]})"},
        {"slash/pieces/Fight.json", R"({"spline": [[0, 0, 0], [0, 0, 10], [0, 0, 20]],
             "ground": [{"center": [0, 4.5, 10], "size": [12, 1, 20]}],
             "combatArea": {"center": [0, 6.5, 10], "size": [11, 3, 12], "exitPoint": [0, 5, 18]},
             "objects": [{"key": "Enemy_Default", "positionOffset": [0, 5, 12], "rotationY": 180}]})"},
        {"slash/pieces/End.json", R"({"spline": [[0, 0, 0], [0, 0, 10]],
             "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}],
             "onPath": [{"key": "FinishLine", "positionOnSpline": 0.5, "offset": [0, 5, 0]}]})"},
        {"time/TimeConfigs.json", R"({"TimeConfigDatas": [{"TimeConfig": "DefaultSlowMo"},
             {"TimeConfig": "Pause", "SlowMotionTimeScale": 0}]})"},
        {"particles/ParticleSet.json", R"({"particlesConfiguration": [{"particle": "BulletParticle"},
             {"particle": "EnemyHitParticle"}, {"particle": "Confetti"}, {"particle": "BombBlast"}]})"},
        {"palettes/Palettes.json", ShippedText("palettes/Palettes.json")},
        {"upgrades/Upgrades.json", ShippedText("upgrades/Upgrades.json")},
        {"shop/Inventory.json", ShippedText("shop/Inventory.json")},
    };
}

// Writes each entry of the map below the temporary folder. A test that wants a file absent has to
// erase it from the map first, since nothing is removed from the folder here.
void WriteAll(const tests::TempDir& dir, const std::map<std::string, std::string>& files)
{
    // Creates the pieces folder even for a map that holds no piece.
    std::filesystem::create_directories(dir / "slash" / "pieces");
    for (const auto& [name, text] : files)
    {
        // The names carry a folder part, as in time/TimeConfigs.json. create_directories accepts a
        // folder that already exists, so files sharing one need no special handling.
        std::filesystem::create_directories((dir / name).parent_path());
        dir.WriteFile(name, text);
    }
}

// One broken file and the full list of lines it must give. The rest of the folder stays valid, so
// each expected line names the file that was replaced.
struct BadCase
{
    // Becomes the suffix of the GoogleTest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // A key of the ValidFiles map, relative to the asset folder. The expected lines use only its
    // last part, such as Fight.json for slash/pieces/Fight.json. A path that the map does not hold
    // would add a file instead of replacing one.
    const char* file; // replaced in the valid folder
    // The whole new content and not a patch, so a case has to repeat the spline and the ground it
    // wants to keep valid.
    std::string text;
    // Compared as a whole, so the number and the order of the lines count. PathDoublingBack shows
    // both: its path goes from z 0 to 6, back to 3 and on to 10, which is two turns of 180
    // degrees, each reported at the point the turned stretch leads to, spline[2] and then
    // spline[3].
    std::vector<std::string> expected;
};

// The fight piece placing `objects`.
std::string FightWith(const char* objects)
{
    // A straight path of length 20 with ground under all of it, and a combat area from z 4 to 16
    // and x -5.5 to 5.5 without an exit point. `objects` must be a complete JSON array with its
    // brackets, because it is pasted in as it stands.
    return std::string(R"({"spline": [[0, 0, 0], [0, 0, 20]],
        "ground": [{"center": [0, 4.5, 10], "size": [12, 1, 20]}],
        "combatArea": {"center": [0, 6.5, 10], "size": [11, 3, 12]},
        "objects": )") +
           objects + "}";
}

// Holds no state of its own: the test body makes a new folder and a new file map for each case, so
// no case sees another's files.
class SlashValidateTest : public testing::TestWithParam<BadCase>
{
};

// Sends one folder through three entry points. The game's loader and ValidateAssets must both give
// exactly the expected list, and RunValidate must print those lines and return 1.
TEST_P(SlashValidateTest, EachProblemIsOneLineNamingFileFieldAndValue)
{
    const BadCase& bad = GetParam();
    tests::TempDir dir;
    std::map<std::string, std::string> files = ValidFiles();
    files[bad.file] = bad.text;
    WriteAll(dir, files);

    std::vector<std::string> problems;
    // The loader is given the slash folder and a catalogue, while the validator below gets the
    // folder above it, since it also reads the time, particle, palette, upgrade and shop files.
    // The returned level list is dropped because only the problems matter here.
    game::LoadSlashLevelList(dir / "slash", *game::MakeSlashCatalogue(), problems);
    // Several cases leave out positionOffset and still expect a single line, so a wrong key or
    // shoot direction must not bring a second complaint about where the object stands.
    EXPECT_EQ(problems, bad.expected);
    // Equality means that the files outside the slash folder may add no line of their own, which
    // is why ValidFiles includes them.
    EXPECT_EQ(game::ValidateAssets(dir.Path()), bad.expected);
    // GoogleTest allows one capture of the standard output at a time, so this one has to be ended
    // by GetCapturedStdout before the next case starts its own.
    testing::internal::CaptureStdout();
    // An EXPECT and not an ASSERT: a wrong return value must not leave the test before the capture
    // is ended on the next line.
    EXPECT_EQ(game::RunValidate(dir.Path()), 1);
    const std::string printed = testing::internal::GetCapturedStdout();
    // The added line break ties the message to the end of its printed line, so extra words after
    // it fail. Other lines in the output, such as a summary, are not checked.
    for (const std::string& line : bad.expected)
        EXPECT_NE(printed.find(line + "\n"), std::string::npos) << line;
}

const std::vector<BadCase> BAD_CASES = {
    {"UnknownObjectKey",
     "slash/pieces/Fight.json",
     FightWith(R"([{"key": "Enemy_Default"}, {"key": "Enemy_Ninja"}])"),
     {"Fight.json: field \"objects[1].key\": unknown catalogue key \"Enemy_Ninja\"; known: Enemy_1, "
      "Enemy_Default, Enemy_Gun, FinishLine, Obstacle_Barrel, Obstacle_Saw, Obstacle_Spikes, "
      "Onboarding_Hand, Prop_Crate, Prop_Pillar"}},
    {"UnknownOnPathKey",
     "slash/pieces/End.json",
     R"({"spline": [[0, 0, 0], [0, 0, 10]], "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}],
         "onPath": [{"key": "FinishLine", "positionOnSpline": 1}, {"key": "Tree", "positionOnSpline": 0.5}]})",
     {"End.json: field \"onPath[1].key\": unknown catalogue key \"Tree\"; known: Enemy_1, Enemy_Default, "
      "Enemy_Gun, FinishLine, Obstacle_Barrel, Obstacle_Saw, Obstacle_Spikes, Onboarding_Hand, Prop_Crate, "
      "Prop_Pillar"}},
    {"PositionOnSplineOutside01",
     "slash/pieces/End.json",
     R"({"spline": [[0, 0, 0], [0, 0, 10]], "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}],
         "onPath": [{"key": "FinishLine", "positionOnSpline": 1.5}]})",
     {"End.json: field \"onPath[0].positionOnSpline\": 1.5 is outside 0..1 (a fraction of the piece's "
      "path)"}},
    {"UnknownShootDirection",
     "slash/pieces/Fight.json",
     FightWith(R"([{"key": "Enemy_Gun", "shootDirection": "Sideways"}])"),
     {"Fight.json: field \"objects[0].shootDirection\": unknown shoot direction \"Sideways\"; known: "
      "Forward, "
      "Player"}},
    {"ShootDirectionOnAMeleeEnemy",
     "slash/pieces/Fight.json",
     FightWith(R"([{"key": "Enemy_Default", "shootDirection": "Player"}])"),
     {"Fight.json: field \"objects[0].shootDirection\": \"Enemy_Default\" does not shoot; only \"Enemy_Gun\" "
      "takes a shoot direction"}},
    {"MalformedVector",
     "slash/pieces/Fight.json",
     FightWith(R"([{"key": "Enemy_Default", "positionOffset": [1, 2]}])"),
     {"Fight.json: field \"objects[0].positionOffset\": expected 3 numbers, got 2"}},
    {"MalformedSplinePoint",
     "slash/pieces/Start.json",
     R"({"spline": [[0, 0, 0], [0, "up", 10], [0, 0, 12]], "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}]})",
     {"Start.json: field \"spline[1]\": expected an array of 3 numbers, got [0,\"up\",10]"}},
    {"PathNotFromTheOrigin",
     "slash/pieces/Start.json",
     R"({"spline": [[0, 0, 2], [0, 0, 10]], "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}]})",
     {"Start.json: field \"spline[0]\": [0, 0, 2] is not the origin: pieces are joined at their first point, "
      "which must be [0, 0, 0]"}},
    {"AreaWithoutEnemies",
     "slash/pieces/Fight.json",
     FightWith(R"([{"key": "Prop_Crate"}])"),
     {"Fight.json: field \"combatArea\": has no enemy in \"objects\": an area without enemies never becomes "
      "clear and the player would wait in it for ever"}},
    {"EnemyWithoutArea",
     "slash/pieces/Start.json",
     R"({"spline": [[0, 0, 0], [0, 0, 10]], "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}],
         "objects": [{"key": "Enemy_1"}]})",
     {"Start.json: field \"objects[0].key\": \"Enemy_1\" needs the piece's combatArea: enemies join it when "
      "the level is built"}},
    {"UnknownPiece",
     "slash/SlashLevels.json",
     R"({"levelsToLoopFrom": 1, "levels": [{"name": "L", "pieces": ["Start", "Arena", "End"]}]})",
     {"SlashLevels.json: field \"levels[0].pieces[1]\": unknown piece \"Arena\": there is no "
      "pieces/Arena.json"}},
    {"NoPieces",
     "slash/SlashLevels.json",
     R"({"levelsToLoopFrom": 1, "levels": [{"name": "L", "pieces": []}]})",
     {"SlashLevels.json: field \"levels[0].pieces\": a level needs 1 to 16 pieces, got 0"}},
    {"EmptyLevelList",
     "slash/SlashLevels.json",
     R"({"levelsToLoopFrom": 1, "levels": []})",
     {"SlashLevels.json: field \"levels\": the level list is empty: a scene with no level cannot be played"}},
    {"LoopFromZero",
     "slash/SlashLevels.json",
     R"({"levelsToLoopFrom": 0, "levels": [{"name": "L", "pieces": ["Start", "Fight", "End"]}]})",
     {"SlashLevels.json: field \"levelsToLoopFrom\": must be between 1 and the level count 1, got 0"}},
    {"LoopFromPastTheEnd",
     "slash/SlashLevels.json",
     R"({"levelsToLoopFrom": 2, "levels": [{"name": "L", "pieces": ["Start", "Fight", "End"]}]})",
     {"SlashLevels.json: field \"levelsToLoopFrom\": must be between 1 and the level count 1, got 2"}},
    {"NoFinishAtTheEnd",
     "slash/SlashLevels.json",
     R"({"levelsToLoopFrom": 1, "levels": [{"name": "L", "pieces": ["Start", "Fight"]}]})",
     {"SlashLevels.json: field \"levels[0].pieces[1]\": the last piece \"Fight\" places no \"FinishLine\": "
      "the "
      "level could never be won"}},
    {"FinishBeforeTheEnd",
     "slash/SlashLevels.json",
     R"({"levelsToLoopFrom": 1, "levels": [{"name": "L", "pieces": ["End", "Fight", "End"]}]})",
     {"SlashLevels.json: field \"levels[0].pieces[0]\": \"End\" places a \"FinishLine\" but is not the last "
      "piece: the level would end there"}},
    {"EnemyOutsideItsArea",
     "slash/pieces/Fight.json",
     FightWith(R"([{"key": "Enemy_Default", "positionOffset": [0, 5, 18]}])"),
     {"Fight.json: field \"objects[0].positionOffset\": \"Enemy_Default\" at [0, 5, 18] is outside the "
      "combat "
      "area (center [0, 6.5, 10], size [11, 3, 12]): the hero fights only there, so the area would never "
      "clear"}},
    {"EnemyAboveTheGround",
     "slash/pieces/Fight.json",
     FightWith(R"([{"key": "Enemy_Gun", "positionOffset": [2, 9, 10]}])"),
     {"Fight.json: field \"objects[0].positionOffset\": \"Enemy_Gun\" at [2, 9, 10] is not on the ground's "
      "top "
      "at y = 5: the hero cannot reach it"}},
    {"ObstacleOnTheRunningPath",
     "slash/pieces/Start.json",
     R"({"spline": [[0, 0, 0], [0, 0, 10]], "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}],
         "objects": [{"key": "Obstacle_Saw", "positionOffset": [0.5, 5, 6]}]})",
     {"Start.json: field \"objects[0].positionOffset\": \"Obstacle_Saw\" at [0.5, 5, 6] is 0.50 from the "
      "path "
      "outside the combat area: the running hero cannot avoid it (keep 1.5 away)"}},
    {"FinishLineBesideThePath",
     "slash/pieces/End.json",
     R"({"spline": [[0, 0, 0], [0, 0, 10]], "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}],
         "onPath": [{"key": "FinishLine", "positionOnSpline": 0.5, "offset": [9, 5, 0]}]})",
     {"End.json: field \"onPath[0].offset\": [9, 5, 0] moves the finish line 9.00 off the path, more than "
      "half its width 12: the hero would run past it"}},
    {"ExitIntoTheVoid",
     "slash/pieces/Fight.json",
     R"({"spline": [[0, 0, 0], [0, 0, 20]], "ground": [{"center": [0, 4.5, 10], "size": [12, 1, 20]}],
         "combatArea": {"center": [0, 6.5, 10], "size": [11, 3, 12], "exitPoint": [0, 5, 40]},
         "objects": [{"key": "Enemy_Default", "positionOffset": [0, 5, 10]}]})",
     {"Fight.json: field \"combatArea.exitPoint\": [0, 5, 40] is over no ground: the hero would leave the "
      "area into the void"}},
    {"RepeatedPathPoint",
     "slash/pieces/Start.json",
     R"({"spline": [[0, 0, 0], [0, 0, 5], [0, 0, 5], [0, 0, 10]],
         "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}]})",
     {"Start.json: field \"spline[2]\": [0, 0, 5] repeats the point before it: the path has no direction "
      "there"}},
    {"PathDoublingBack",
     "slash/pieces/Start.json",
     R"({"spline": [[0, 0, 0], [0, 0, 6], [0, 0, 3], [0, 0, 10]],
         "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}]})",
     {"Start.json: field \"spline[2]\": [0, 0, 3] turns the path by 180 degrees; it turns at most 90 at a "
      "point, or it doubles back",
      "Start.json: field \"spline[3]\": [0, 0, 10] turns the path by 180 degrees; it turns at most 90 at a "
      "point, or it doubles back"}},
    {"GroundFarAway",
     "slash/pieces/Start.json",
     R"({"spline": [[0, 0, 0], [0, 0, 10]], "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]},
         {"center": [0, 4.5, 1e30], "size": [12, 1, 10]}]})",
     {"Start.json: field \"ground[1]\": center [0, 4.5, 1e+30] size [12, 1, 10] reach beyond 1000 units from "
      "the piece's origin"}},
    {"GroundAboveThePath",
     "slash/pieces/Start.json",
     R"({"spline": [[0, 0, 0], [0, 0, 10]], "ground": [{"center": [0, 4.5, 5], "size": [12, 3, 10]}]})",
     {"Start.json: field \"ground[0]\": center [0, 4.5, 5] size [12, 3, 10] put its top at y = 6; every "
      "piece's ground has its top at y = 5, where the hero runs"}},
    {"PathOffTheGround",
     "slash/pieces/Start.json",
     R"({"spline": [[0, 0, 0], [0, 0, 5], [20, 0, 10]], "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}]})",
     {"Start.json: field \"spline\": the path at [6.666667, 0, 6.666667] runs over no ground: the hero "
      "would "
      "fall"}},
    {"WallAcrossTheRunningPath",
     "slash/pieces/Start.json",
     R"({"spline": [[0, 0, 0], [0, 0, 10]], "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}],
         "walls": [{"center": [0, 5.6, 6], "size": [4, 1.2, 0.5]}]})",
     {"Start.json: field \"walls[0]\": center [0, 5.6, 6] size [4, 1.2, 0.5] stands in the hero's way at "
      "[0, 0, 5.5]: it runs into it"}},
    {"EnemyInAWall",
     "slash/pieces/Fight.json",
     R"({"spline": [[0, 0, 0], [0, 0, 20]], "ground": [{"center": [0, 4.5, 10], "size": [12, 1, 20]}],
         "walls": [{"center": [3, 5.6, 10], "size": [2, 1.2, 2]}],
         "combatArea": {"center": [0, 6.5, 10], "size": [11, 3, 12]},
         "objects": [{"key": "Enemy_Default", "positionOffset": [3, 5, 10]}]})",
     {"Fight.json: field \"objects[0].positionOffset\": \"Enemy_Default\" at [3, 5, 10] stands in the wall "
      "at "
      "center [3, 5.6, 10] size [2, 1.2, 2]: the hero cannot reach it"}},
    {"BarrelOnAnEnemy",
     "slash/pieces/Fight.json",
     FightWith(R"([{"key": "Enemy_Default", "positionOffset": [2, 5, 10]},
                   {"key": "Obstacle_Barrel", "positionOffset": [2.5, 5, 10.5]}])"),
     {"Fight.json: field \"objects[1].positionOffset\": \"Obstacle_Barrel\" at [2.5, 5, 10.5] is within 1.5 "
      "of "
      "\"Enemy_Default\" at [2, 5, 10]: the enemy cannot be cut without touching it"}},
    {"ExitInsideTheArea",
     "slash/pieces/Fight.json",
     R"({"spline": [[0, 0, 0], [0, 0, 20]], "ground": [{"center": [0, 4.5, 10], "size": [12, 1, 20]}],
         "combatArea": {"center": [0, 6.5, 10], "size": [11, 3, 12], "exitPoint": [0, 5, 12]},
         "objects": [{"key": "Enemy_Default", "positionOffset": [0, 5, 10]}]})",
     {"Fight.json: field \"combatArea.exitPoint\": [0, 5, 12] is inside the combat area (center [0, 6.5, "
      "10], "
      "size [11, 3, 12]): the hero would leave it into itself"}},
    {"FinishLineInTheAir",
     "slash/pieces/End.json",
     R"({"spline": [[0, 0, 0], [0, 0, 10]], "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}],
         "onPath": [{"key": "FinishLine", "positionOnSpline": 0.5, "offset": [0, 8, 0]}]})",
     {"End.json: field \"onPath[0].offset\": [0, 8, 0] sets the finish line 8 above the path; it stands on "
      "the "
      "ground 5 above it, or the hero runs under or over it"}},
    {"TooManyObjects",
     "slash/pieces/Start.json",
     []
     {
         // Builds 65 crates, one more than a piece takes. Each stands at [5, 5, 5], on the
         // ground's top and 5 to the side of the path, so their number is the only thing wrong.
         std::string crates;
         // The comma goes in front of each crate but the first, because JSON allows none after the
         // last element.
         for (int i = 0; i < 65; ++i)
             crates += std::string(i ? "," : "") + R"({"key": "Prop_Crate", "positionOffset": [5, 5, 5]})";
         // The lambda is called on the spot, so the table row holds the finished text like the
         // other rows.
         return R"({"spline": [[0, 0, 0], [0, 0, 10]], "ground": [{"center": [0, 4.5, 5], "size": [12, 1, 10]}],
                    "objects": [)" +
                crates + "]}";
     }(),
     {"Start.json: field \"objects\": has 65 objects; a piece takes at most 64"}},
};

// A new row in the table is a new test; nothing else has to be changed.
INSTANTIATE_TEST_SUITE_P(BadAssets, SlashValidateTest, testing::ValuesIn(BAD_CASES),
                         [](const testing::TestParamInfo<BadCase>& info)
                         { return std::string(info.param.name); });

// Here the level data is in order and the catalogue is at fault, so the loader has to look at what
// an entry builds and cannot go by its key. The problem is still reported at the object in the
// piece that uses the key.
TEST(SlashValidateHandlerTest, AnEnemyKeyWhoseEntryLacksItsActionHandlerIsReportedWhereItIsUsed)
{
    tests::TempDir dir;
    std::map<std::string, std::string> files = ValidFiles();
    files["slash/pieces/Fight.json"] = FightWith(R"([{"key": "Enemy_Gun", "shootDirection": "Player"}])");
    WriteAll(dir, files);
    auto catalogue = game::MakeSlashCatalogue();
    // Taken by reference so that the new builder lands in the catalogue itself and not in a copy.
    // The change must be made before the loader is called with it.
    for (auto& entry : catalogue->ObjectDB)
        if (entry.ObjectKey == "Enemy_Gun")
            entry.Template = game::BuildMeleeEnemy; // a gun key that builds a melee enemy
    std::vector<std::string> problems;
    // Only the loader is tested, because it takes the catalogue as an argument; ValidateAssets is
    // called with a folder alone and cannot be handed the altered one.
    game::LoadSlashLevelList(dir / "slash", *catalogue, problems);
    const std::vector<std::string> expected = {
        "Fight.json: field \"objects[0].key\": \"Enemy_Gun\": the catalogue entry \"Enemy_Gun\" builds an "
        "object without a GunEnemy action handler, so the level data cannot configure it"};
    EXPECT_EQ(problems, expected);
}

// Validates an empty folder and then the same folder with a single file left out. The second run
// must give just the matching line of the first, which shows that each file is asked for on its
// own.
TEST(SlashValidateRequiredTest, AFolderWithoutTheFilesTheGameLoadsIsRefused)
{
    tests::TempDir dir;
    // The order is part of the check, and the last line of the test picks the time file's message
    // by its index 1. A line added in front of it means changing that index too.
    const std::vector<std::string> expected = {
        "slash/SlashLevels.json: missing: the game loads it at start for the slash-action level list",
        "time/TimeConfigs.json: missing: the game loads it at start for the slow motion and pause of the "
        "slash-action mode",
        "particles/ParticleSet.json: missing: the game loads it at start for the particle effects of the "
        "slash-action mode",
        "palettes/Palettes.json: missing: the game loads it at start for the colours of the levels",
        "upgrades/Upgrades.json: missing: the game loads it at start for the upgrades sold on the start "
        "screen",
        "shop/Inventory.json: missing: the game loads it at start for the shop's items",
    };
    // Nothing has been written yet, so each required file gives one line. With the level list
    // itself absent, nothing is said about its pieces.
    EXPECT_EQ(game::ValidateAssets(dir.Path()), expected);
    std::map<std::string, std::string> files = ValidFiles();
    // Erased from the map before anything is written. The folder was empty until now, so no
    // earlier copy of the file can stand in for it.
    files.erase("time/TimeConfigs.json");
    WriteAll(dir, files);
    EXPECT_EQ(game::ValidateAssets(dir.Path()), std::vector<std::string>{expected[1]});
}

// The counterpart of the bad cases: their exact comparisons rely on the untouched folder giving no
// line at all, which is shown here for the loader and, through the return value 0, for
// RunValidate.
TEST(SlashValidateCleanTest, TheValidFolderHasNoProblemAndExitsZero)
{
    tests::TempDir dir;
    WriteAll(dir, ValidFiles());
    std::vector<std::string> problems;
    const game::SlashLevelList list =
        game::LoadSlashLevelList(dir / "slash", *game::MakeSlashCatalogue(), problems);
    // front() is evaluated only if the expectation fails, which is when the list has an entry to
    // show.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Ends the test before levels[0] is read if the list did not come out with its one level.
    ASSERT_EQ(list.levels.size(), 1u);
    // One configuration for each of the pieces Start, Fight and End.
    EXPECT_EQ(list.levels[0].config->LevelObjectConfigurations.size(), 3u);
    testing::internal::CaptureStdout();
    EXPECT_EQ(game::RunValidate(dir.Path()), 0);
    // The text is dropped, but the call is needed because it ends the capture. Until then the
    // output of the run stays out of the test log.
    testing::internal::GetCapturedStdout();
}

} // namespace

namespace
{
// Here both files exist and can be read, but each lacks one entry that ValidFiles has: "Confetti"
// among the particles and "Pause" among the time settings.
TEST(SlashServicesValidateTest, TheParticleAndTimeSetsMustHoldWhatTheSlashModeUses)
{
    tests::TempDir dir;
    // The whole valid folder is written first and two of its files are then replaced, so no line
    // about a missing file or a level can appear.
    WriteAll(dir, ValidFiles());
    dir.WriteFile(
        "particles/ParticleSet.json",
        R"({"particlesConfiguration": [{"particle": "BulletParticle"}, {"particle": "EnemyHitParticle"},
                      {"particle": "BombBlast"}]})");
    dir.WriteFile("time/TimeConfigs.json", R"({"TimeConfigDatas": [{"TimeConfig": "DefaultSlowMo"}]})");
    // The time file's line comes first although the particle file is replaced first: the order is
    // the validator's, the same as in its list of missing files. Unlike the lines for missing
    // files, these name the file without its folder.
    const std::vector<std::string> expected = {
        "TimeConfigs.json: field \"TimeConfigDatas\": no entry for \"Pause\", which the slash-action mode "
        "uses",
        "ParticleSet.json: field \"particlesConfiguration\": no entry for \"Confetti\", which the "
        "slash-action "
        "mode plays",
    };
    EXPECT_EQ(game::ValidateAssets(dir.Path()), expected);
}
} // namespace
