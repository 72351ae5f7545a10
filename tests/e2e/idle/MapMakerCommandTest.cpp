// The built `tarvix mapmaker` command: a level configuration written from a picture, bad input
// refused with exit 1 and nothing half-written, hand placements copied back into the map data.
#include "support/RunCommand.h"
#include "support/TempDir.h"
#include "support/TinyPng.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace
{
// Runs the command as a separate process on tiny pictures and map data written to a temporary
// folder, then judges it by exit code, printed text and the files left behind. The first test goes
// both ways: picture and data make a level, then a pad edited in that level is copied back into
// the data. The second feeds one bad input per case and expects a refusal. Errors are joined to
// the normal output, so one string holds both and a message is found whichever stream it used.
int MapMakerRun(const std::string& args, std::string& out)
{
    return tests::RunCommand(tests::TarvixCommand("mapmaker " + args) + " 2>&1", out);
}

nlohmann::json MapMakerReadJson(const std::filesystem::path& path)
{
    // A missing or malformed file makes parse throw, which fails the test at once.
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// These must match the map data's colours byte for byte: #28B43C is 40, 180, 60 and #966432 is
// 150, 100, 50.
const tinypng::Rgba MapMakerGrass{40, 180, 60, 255};
const tinypng::Rgba MapMakerWood{150, 100, 50, 255};

// Sized for a 2 x 2 picture with tiles 0 to 3: the zone sits on tile 1, the group sells tiles 2
// and 3, and tiles 0 and 1 are open from the start.
const char* const MapMakerData = R"({
  "spacing": 4,
  "colors": [{"color": "#28B43C", "tile": "Floor", "display": "Grass"},
             {"color": "#966432", "tile": "Floor", "display": "Wood"}],
  "zones": [{"tile": 1, "configs": [{"zone": "shelf", "cost": 25}]}],
  "groups": [{"tiles": [2, 3], "cost": 30, "label": {"position": [0, 3, 0]}, "pad": {"position": [1, 0, 0]}}],
  "openAtStart": [0, 1]
})";

TEST(MapMakerCommand, WritesTheLevelConfigurationOfAPicture)
{
    tests::TempDir dir;
    // Pixels are given row by row from the top left, so wood is the top row. Tiles are numbered up
    // each column from the bottom: tile 0 is the lower left grass, tile 1 the wood above it, tile
    // 2 the lower right grass.
    const auto picture = dir.WriteFile(
        "World.png", tinypng::Encode(2, 2, {MapMakerWood, MapMakerWood, MapMakerGrass, MapMakerGrass}));
    const auto data = dir.WriteFile("World.map.json", MapMakerData);
    std::string out;
    // Fatal on failure, because the checks below read the World.json that this run writes.
    ASSERT_EQ(
        MapMakerRun(picture.string() + " " + data.string() + " " + (dir / "World.json").string() + " --list",
                    out),
        0)
        << out;
    EXPECT_NE(out.find("4 tiles from 2 x 2 pixels, 1 zone items, 1 tile groups"), std::string::npos) << out;
    EXPECT_NE(out.find("tile 2 at (1, 0) Floor/Grass AVAILABLE_FOR_UNLOCK"), std::string::npos) << out;
    const nlohmann::json level = MapMakerReadJson(dir / "World.json");
    ASSERT_EQ(level["tiles"].size(), 4u);
    EXPECT_EQ(level["tiles"][1]["display"], "Wood"); // column 0, row 1: the top left pixel
    // The number is an index into the level's zones list, not a tile: the only zone is entry 0.
    EXPECT_EQ(level["tiles"][1]["zones"], nlohmann::json::array({0}));
    EXPECT_EQ(level["zones"][0]["state"], "AVAILABLE_FOR_UNLOCK");
    EXPECT_EQ(level["triggers"][0]["tiles"], nlohmann::json::array({2, 3}));

    // The pad moved by hand in the level configuration goes back into the map data.
    nlohmann::json adjusted = level;
    adjusted["triggers"][0]["pad"]["position"] = {1.5, 0, -0.5};
    dir.WriteFile("World.json", adjusted.dump());
    ASSERT_EQ(MapMakerRun(picture.string() + " " + data.string() + " " + (dir / "World.json").string() +
                              " --copy-placements",
                          out),
              0)
        << out;
    // The data started with the pad at 1, 0, 0, so these numbers can only have come from the
    // edited level. The level file is checked too, since the copy must not put the old place back.
    EXPECT_EQ(MapMakerReadJson(data)["groups"][0]["pad"]["position"], nlohmann::json::array({1.5, 0, -0.5}));
    EXPECT_EQ(MapMakerReadJson(dir / "World.json")["triggers"][0]["pad"]["position"],
              nlohmann::json::array({1.5, 0, -0.5}));
}

TEST(MapMakerCommand, RefusesBadInputLeavingNoFile)
{
    const tinypng::Rgba red{255, 0, 0, 255};
    // Each message is a fragment searched for in the output, so it names the file and the spot
    // without fixing the whole text. In the last case a 2 x 2 picture has tiles 0 to 3, so tile 7
    // cannot exist.
    const struct
    {
        const char* name;
        std::string picture;
        std::string data;
        const char* message;
    } cases[] = {
        {"unlisted colour", tinypng::Encode(2, 1, {MapMakerGrass, red}), MapMakerData,
         "World.png: pixel (1, 0) from the top left has colour #FF0000"},
        {"not a PNG", "GIF89a", MapMakerData, "World.png: not a PNG picture"},
        {"too large", tinypng::Encode(200, 1, std::vector<tinypng::Rgba>(200, MapMakerGrass)), MapMakerData,
         "larger than a map allows"},
        {"group without a pad", tinypng::Encode(2, 2, std::vector<tinypng::Rgba>(4, MapMakerGrass)),
         R"({"colors": [{"color": "#28B43C", "tile": "Floor", "display": "Grass"}],
             "groups": [{"tiles": [1], "cost": 5, "label": {}}]})",
         "World.map.json: field \"groups[0].pad\""},
        {"chain to no tile", tinypng::Encode(2, 2, std::vector<tinypng::Rgba>(4, MapMakerGrass)),
         R"({"colors": [{"color": "#28B43C", "tile": "Floor", "display": "Grass"}],
             "groups": [{"tiles": [1], "cost": 5, "dependentTile": 7, "label": {}, "pad": {}}]})",
         "World.map.json: field \"groups[0].dependentTile\": no tile 7"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the file count below from including another case's
        // files.
        tests::TempDir dir;
        const auto picture = dir.WriteFile("World.png", c.picture);
        const auto data = dir.WriteFile("World.map.json", c.data);
        std::string out;
        // Not fatal, so a wrong exit code still lets the message and the leftover files be
        // checked.
        EXPECT_EQ(
            MapMakerRun(picture.string() + " " + data.string() + " " + (dir / "World.json").string(), out),
            1);
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            ++files;
        // The picture and the data make 2; a World.json or a leftover temporary file would make it
        // 3.
        EXPECT_EQ(files, 2) << "only the two inputs are left";
    }
}

} // namespace
