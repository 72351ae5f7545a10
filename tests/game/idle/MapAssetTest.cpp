// The shipped tiled map of world 2 and its checks: it validates clean; a changed picture rebuilt by
// the map maker validates again; a configuration left behind its picture, or naming a zone kind the
// shop floor lacks, is refused by name.
#include "game/validate/MapValidate.h"
#include "game/validate/Validate.h"
#include "idlearcade/map/MapMakerFiles.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace map_asset_test
{
namespace fs = std::filesystem;

const fs::path ShippedMaps()
{
    return game::ShippedAssetDir() / "maps";
}

std::vector<std::string> Problems(const fs::path& file)
{
    std::vector<std::string> problems;
    game::ValidateMapFile(file, problems);
    return problems;
}

// A copy of the shipped map's three files in a scratch folder.
void CopyWorld2(const tests::TempDir& dir)
{
    for (const char* name : {"World2.png", "World2.mapdata.json", "World2.json"})
        fs::copy_file(ShippedMaps() / name, dir / name);
}

std::string Text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(MapAsset, World2IsATiledMapOfAtLeastTwelveByTwelveThatValidatesClean)
{
    EXPECT_EQ(Problems(ShippedMaps() / "World2.json"), std::vector<std::string>{});
    Tarvix::Tech::IdleArcade::MapMakerRequest request{
        ShippedMaps() / "World2.png", ShippedMaps() / "World2.mapdata.json", {}};
    tests::TempDir dir;
    request.out = dir / "World2.json";
    engine::Result<std::string> made = Tarvix::Tech::IdleArcade::RunMapMaker(request);
    ASSERT_TRUE(made.Ok()) << made.Error();
    EXPECT_NE(made->find("from 12 x 12 pixels"), std::string::npos) << *made;
    EXPECT_EQ(Text(request.out), Text(ShippedMaps() / "World2.json"));
}

TEST(MapAsset, AChangedSourceIsCaughtUntilTheMakerRunsAgain)
{
    tests::TempDir dir;
    CopyWorld2(dir);
    // Every price of the groups raised by hand in the map data.
    std::string data = Text(dir / "World2.mapdata.json");
    const std::size_t at = data.find("\"cost\": 40");
    ASSERT_NE(at, std::string::npos);
    data.replace(at, 10, "\"cost\": 45");
    std::ofstream(dir / "World2.mapdata.json", std::ios::binary | std::ios::trunc) << data;
    const std::vector<std::string> stale = Problems(dir / "World2.json");
    ASSERT_EQ(stale.size(), 1u);
    EXPECT_NE(stale[0].find("World2.json: is not what World2.png and World2.mapdata.json make now"),
              std::string::npos)
        << stale[0];

    Tarvix::Tech::IdleArcade::MapMakerRequest request{dir / "World2.png", dir / "World2.mapdata.json",
                                                      dir / "World2.json"};
    ASSERT_TRUE(Tarvix::Tech::IdleArcade::RunMapMaker(request).Ok());
    EXPECT_EQ(Problems(dir / "World2.json"), std::vector<std::string>{});
}

TEST(MapAsset, AZoneKindTheShopLacksIsRefused)
{
    tests::TempDir dir;
    CopyWorld2(dir);
    std::string layout = Text(dir / "World2.json");
    const std::size_t at = layout.find("\"zone\": \"bag\"");
    ASSERT_NE(at, std::string::npos);
    layout.replace(at, 13, "\"zone\": \"pig\"");
    std::ofstream(dir / "World2.json", std::ios::binary | std::ios::trunc) << layout;
    const std::vector<std::string> problems = Problems(dir / "World2.json");
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].find("World2.json: field \"zones[6].zone\": unknown zone kind \"pig\""),
              std::string::npos)
        << problems[0];
}

} // namespace map_asset_test
