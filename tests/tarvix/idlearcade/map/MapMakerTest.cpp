// The map maker on pictures of a few pixels: numbering, neighbours, walls, zone items, tile groups,
// initial states, its debugging steps and refused input.
#include "idlearcade/map/MapMaker.h"
#include "idlearcade/map/MapPlacements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace Tarvix::Tech::IdleArcade;

// Four bytes in the order red, green, blue, alpha; full alpha makes the pixel a tile.
constexpr MapColor MapMakerGreen{0, 200, 0, 255};
constexpr MapColor MapMakerBlue{0, 0, 200, 255};

// Rows top first: 'G' and 'B' are listed colours, '.' transparent, 'R' a colour the data leaves out.
MapPicture MapMakerPicture(const std::vector<std::string>& rows)
{
    MapPicture picture;
    picture.file = "fixture.png";
    picture.height = static_cast<int>(rows.size());
    // The width is taken from the first row, so there must be at least one row and all rows must
    // be equally long.
    picture.width = static_cast<int>(rows.front().size());
    for (const std::string& row : rows)
        for (char c : row)
        {
            const MapColor color = c == 'G'   ? MapMakerGreen
                                   : c == 'B' ? MapMakerBlue
                                   : c == 'R' ? MapColor{255, 0, 0, 255}
                                              : MapColor{0, 0, 0, 0};
            // Each pixel adds four bytes, so with a width of 3 the pixel at column 1 of the second
            // row starts at byte 4 * (3 + 1) = 16.
            picture.rgba.insert(picture.rgba.end(), color.begin(), color.end());
        }
    return picture;
}

// Baseline data without groups or zones; each test adds only what it checks. The spacing of 4 is
// the factor behind the expected positions.
MapObject MapMakerData()
{
    MapObject map;
    map.file = "fixture.json";
    map.Spacing = 4.0f;
    map.ColorSettings = {{MapMakerGreen, "Floor", "Grass"}, {MapMakerBlue, "Floor", "Tiles"}};
    return map;
}

MapLayout MapMakerBuild(const std::vector<std::string>& rows, const MapObject& map = MapMakerData())
{
    engine::Result<MapLayout> layout = MakeMap(MapMakerPicture(rows), map);
    EXPECT_TRUE(layout.Ok()) << layout.Error();
    // A failed build is reported but doesn't stop the test, and an empty layout comes back, so a
    // test should assert the tile count before it indexes tiles.
    return layout.Ok() ? *layout : MapLayout();
}

// Keeps the order in which the walls were built, so comparisons also pin the order left, right,
// up, down.
std::vector<std::string> WallNames(const MapTileData& tile)
{
    std::vector<std::string> names;
    for (const MapWall& wall : tile.BoundaryRefs)
        names.push_back(wall.name);
    return names;
}

TEST(MapMaker, NumbersColumnsBottomUpWithNeighboursAndWallsOnOpenEdges)
{
    // Three columns, two rows: every pixel set.
    const MapLayout layout = MapMakerBuild({"GGB", "GBB"});
    // Asserted and not just expected, because the loop below indexes all six tiles.
    ASSERT_EQ(layout.tiles.size(), 6u);
    struct Expected
    {
        int x, y;
        // The sides are turned against the picture: right is one row higher, down is one column
        // further. From tile 0 at (0, 0), right leads to tile 1 at (0, 1) and down to tile 2 at
        // (1, 0).
        std::array<int, 4> neighbours; // left, right, up, down
        std::vector<std::string> walls;
    };
    // In a full picture the number is x * 2 + y with two rows, so (2, 1) is tile 5. A side with -1
    // as neighbour gets a wall.
    const std::vector<Expected> expected = {
        {0, 0, {-1, 1, -1, 2}, {"L-Boundary", "U-Boundary"}},
        {0, 1, {0, -1, -1, 3}, {"R-Boundary", "U-Boundary"}},
        {1, 0, {-1, 3, 0, 4}, {"L-Boundary"}},
        {1, 1, {2, -1, 1, 5}, {"R-Boundary"}},
        {2, 0, {-1, 5, 2, -1}, {"L-Boundary", "D-Boundary"}},
        {2, 1, {4, -1, 3, -1}, {"R-Boundary", "D-Boundary"}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const MapTileData& tile = layout.tiles[i];
        SCOPED_TRACE("tile " + std::to_string(i));
        EXPECT_EQ(tile.ItemId, static_cast<int>(i));
        EXPECT_EQ(tile.x, expected[i].x);
        EXPECT_EQ(tile.y, expected[i].y);
        EXPECT_EQ(tile.Neighbours, expected[i].neighbours);
        EXPECT_EQ(WallNames(tile), expected[i].walls);
        // Columns run along x and rows along z, so tile 5 at (2, 1) stands at (8, 0, 4).
        EXPECT_EQ(tile.position, glm::vec3(4.0f * float(expected[i].x), 0.0f, 4.0f * float(expected[i].y)));
    }
    // Picture row 0 is the bottom: (0, 0) is the bottom left pixel, green; (1, 0) blue.
    EXPECT_EQ(layout.tiles[0].DisplayTemplate, "Grass");
    // The bottom row is "GBB", so tile 2 is blue; tile 3 sits above it in "GGB" and is green.
    // Numbering from the top would swap these two.
    EXPECT_EQ(layout.tiles[2].DisplayTemplate, "Tiles");
    EXPECT_EQ(layout.tiles[3].DisplayTemplate, "Grass");
    // Walls sit on the edge they close, turned across it.
    const MapWall& up = layout.tiles[0].BoundaryRefs[1];
    // Half the spacing of 4 from the tile's centre, towards the smaller x where the missing column
    // would be.
    EXPECT_EQ(up.position, glm::vec3(-2.0f, 0.0f, 0.0f));
    EXPECT_EQ(up.yawDegrees, 90.0f);
    EXPECT_EQ(layout.tiles[0].BoundaryRefs[0].position, glm::vec3(0.0f, 0.0f, -2.0f));
}

TEST(MapMaker, TransparentCellsAreHolesAndListedTilesGoWithoutWalls)
{
    MapObject map = MapMakerData();
    map.TilesToIgnoreBoundaryWalls = {0};
    // A hole in the middle of a 3 x 3 ring.
    const MapLayout layout = MapMakerBuild({"GGG", "G.G", "GGG"}, map);
    // Nine cells less the hole. The hole takes no number, so column 1 holds tiles 3 and 4 and
    // column 2 starts at 5.
    ASSERT_EQ(layout.tiles.size(), 8u);
    EXPECT_TRUE(layout.tiles[0].BoundaryRefs.empty()); // on the outer corner, yet skipped
    // Tile 1 is column 0, row 1: the hole is below it, so it is walled on both long sides.
    EXPECT_EQ(WallNames(layout.tiles[1]), (std::vector<std::string>{"U-Boundary", "D-Boundary"}));
    // Tile 3 is column 1, row 0, and its right side faces the hole, which counts as no neighbour
    // just like the picture's edge.
    EXPECT_EQ(layout.tiles[3].Neighbour(MapSide::Right), MapTileData::None);
}

TEST(MapMaker, GroupsZonesAndInitialStates)
{
    MapObject map = MapMakerData();
    // Eight tiles in a 4 x 2 picture.
    map.ZoneSettings = {{3, {{"shelf", 20, {}, {}, false}, {"sign", 30, {}, {}, true}}},
                        {7, {{"supply", 40, {}, {}, false}, {"bag", 50, {}, {}, false}}}};
    // Not lazy, so its tiles are offered for unlocking from the start.
    TileUnlockSettings onSale;
    onSale.TileNumbers = {2, 3};
    onSale.Cost = 30;
    TileUnlockSettings lazy;
    lazy.TileNumbers = {6, 7};
    lazy.Cost = 60;
    // Waits on tile 3, which is the second tile of the group above and not the one with the pad.
    lazy.DependentTile = 3;
    lazy.LazyUnlock = true;
    // The dependent tile is left at its default of 0, as it is for the first group.
    TileUnlockSettings alsoAfterZero;
    alsoAfterZero.TileNumbers = {4};
    alsoAfterZero.Cost = 10;
    alsoAfterZero.LazyUnlock = true;
    map.TileUnlockSettings = {onSale, lazy, alsoAfterZero};
    map.TileToBeAvailableAtStart = {0};
    const MapLayout layout = MapMakerBuild({"GGGG", "GGGG"}, map);
    ASSERT_EQ(layout.tiles.size(), 8u);

    // Zone numbers follow the tiles: 0, 1 on tile 3; 2, 3 on tile 7.
    ASSERT_EQ(layout.zones.size(), 4u);
    EXPECT_EQ(layout.tiles[3].ZoneItems, (std::vector<int>{0, 1}));
    EXPECT_EQ(layout.tiles[7].ZoneItems, (std::vector<int>{2, 3}));
    EXPECT_EQ(layout.zones[1].Zone, "sign");
    EXPECT_TRUE(layout.zones[1].ZoneManualUnlock);
    EXPECT_EQ(layout.zones[2].Cost, 40);

    // Pads on the main tiles; two groups left at dependent tile 0 both wait on it.
    ASSERT_EQ(layout.triggers.size(), 3u);
    EXPECT_EQ(layout.tiles[2].UnlockTrigger, 0);
    // The pad belongs to the first tile of a group; the other tiles have none of their own.
    EXPECT_EQ(layout.tiles[3].UnlockTrigger, MapTileData::None);
    EXPECT_EQ(layout.triggers[1].ItemsToUnlock, (std::vector<int>{6, 7}));
    EXPECT_EQ(layout.triggers[1].BaseUnlockCost, 60);
    EXPECT_EQ(layout.tiles[0].DependentItemsToNotifyOnUnlock, (std::vector<int>{2, 4}));
    // Only the waiting group's first tile is listed. Tile 7 is left out because it opens together
    // with 6.
    EXPECT_EQ(layout.tiles[3].DependentItemsToNotifyOnUnlock, (std::vector<int>{6}));

    using S = UnlockItemState;
    // Tile 0 is open by the start list, 1 and 5 because no group holds them. Tiles 2 and 3 are on
    // sale, while 4, 6 and 7 belong to lazy groups and stay hidden.
    const std::vector<S> states = {
        S::AVAILABLE, S::AVAILABLE, S::AVAILABLE_FOR_UNLOCK, S::AVAILABLE_FOR_UNLOCK, S::HIDDEN, S::AVAILABLE,
        S::HIDDEN,    S::HIDDEN};
    for (std::size_t i = 0; i < states.size(); ++i)
        EXPECT_EQ(layout.tiles[i].State, states[i]) << "tile " << i;
    // Both tiles that carry zones are still locked, so no zone is offered yet, manual or not.
    for (const MapZoneData& zone : layout.zones)
        EXPECT_EQ(zone.State, S::HIDDEN) << "zone " << zone.ItemId;
}

TEST(MapMaker, DebuggingFiresPadsOpensZonesAndShowsEveryTile)
{
    MapObject map = MapMakerData();
    map.ZoneSettings = {{1, {{"shelf", 20, {}, {}, false}, {"sign", 30, {}, {}, true}}}};
    // Two rows of two give tiles 0 to 3: this group sells 1 and 2, and the next one offers 3 once
    // 2 is open.
    TileUnlockSettings first;
    first.TileNumbers = {1, 2};
    first.Cost = 30;
    TileUnlockSettings next;
    next.TileNumbers = {3};
    next.DependentTile = 2;
    next.LazyUnlock = true;
    map.TileUnlockSettings = {first, next};
    MapMaker maker(map, MapMakerPicture({"GG", "GG"}));
    ASSERT_TRUE(maker.GenerateFromMap().Ok());
    // Puts the generated layout into its starting states before any debugging step changes them.
    maker.ResetToInitialState();

    maker.m_DebugUnlockTileNumner = 2; // no pad on a group's second tile
    EXPECT_FALSE(maker.UnlockTile());
    maker.m_DebugUnlockTileNumner = 1;
    EXPECT_TRUE(maker.UnlockTile());
    // Held by reference, so the checks further down see what UnlockZone and ShowAllDisplayObjects
    // change without fetching the layout again.
    const MapLayout& layout = maker.Layout();
    EXPECT_EQ(layout.tiles[1].State, UnlockItemState::AVAILABLE);
    EXPECT_EQ(layout.tiles[2].State, UnlockItemState::AVAILABLE);
    EXPECT_EQ(layout.tiles[3].State, UnlockItemState::AVAILABLE_FOR_UNLOCK); // tile 2's dependant
    // Opening tile 1 puts its ordinary zone on offer, not straight to available.
    EXPECT_EQ(layout.zones[0].State, UnlockItemState::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(layout.zones[1].State, UnlockItemState::HIDDEN); // manual

    maker.m_DebugUnlockZoneNumber = 1;
    // Works on a zone that is still hidden and takes it directly to available, skipping the offer.
    EXPECT_TRUE(maker.UnlockZone());
    EXPECT_EQ(layout.zones[1].State, UnlockItemState::AVAILABLE);
    // The two zones are numbered 0 and 1, so 2 is one past the end and is refused with false.
    maker.m_DebugUnlockZoneNumber = 2;
    EXPECT_FALSE(maker.UnlockZone());

    maker.ShowAllDisplayObjects();
    for (const MapTileData& tile : layout.tiles)
        EXPECT_TRUE(tile.ShowDisplay);
}

// One bad input: a picture, an edit that spoils the baseline data, and a part of the error message
// that must come back.
struct MapMakerRefusal
{
    const char* name;
    std::vector<std::string> rows;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*edit)(MapObject&);
    const char* message;
};

class MapMakerRefuses : public testing::TestWithParam<MapMakerRefusal>
{
};

TEST_P(MapMakerRefuses, NamingTheFileAndThePixelOrField)
{
    MapObject map = MapMakerData();
    GetParam().edit(map);
    MapMaker maker(map, MapMakerPicture(GetParam().rows));
    const engine::Status built = maker.GenerateFromMap();
    ASSERT_FALSE(built.Ok());
    // Searched for as a part of the text, so a row may leave out the file name or the end of the
    // message.
    EXPECT_NE(built.Error().find(GetParam().message), std::string::npos) << built.Error();
    // A refused build leaves no half-made layout behind.
    EXPECT_TRUE(maker.Layout().tiles.empty());
}

// Each row breaks a single rule. The aggregates are filled by position: tile numbers, cost,
// dependent tile, lazy flag, then the placements. Pixels in messages count from the top left,
// unlike tile rows, so the 'R' at the end of the second row is (1, 1).
INSTANTIATE_TEST_SUITE_P(
    Cases, MapMakerRefuses,
    testing::Values(
        MapMakerRefusal{"unlisted colour",
                        {"GG", "GR"},
                        [](MapObject&) {},
                        "fixture.png: pixel (1, 1) from the top left has colour #FF0000, which fixture.json "
                        "does not list"},
        MapMakerRefusal{"chain to no tile",
                        {"GG"},
                        [](MapObject& m) {
                            // Two pixels give tiles 0 and 1, so waiting on tile 9 leads nowhere.
                            m.TileUnlockSettings = {{{1}, 5, 9, false, {}, {}, {}, {}}};
                        },
                        "fixture.json: field \"groups[0].dependentTile\": no tile 9 (the map has 2 tiles"},
        MapMakerRefusal{"group of no tiles",
                        {"GG"},
                        [](MapObject& m) {
                            m.TileUnlockSettings = {{{}, 5, 0, false, {}, {}, {}, {}}};
                        },
                        "field \"groups[0].tiles\": a tile group needs at least one tile"},
        MapMakerRefusal{"tile in two groups",
                        {"GGG"},
                        [](MapObject& m) {
                            // Tile 1 comes second in the second group, hence groups[1].tiles[1];
                            // the message points at the repeat, not at the first use.
                            m.TileUnlockSettings = {{{1}, 5, 0, false, {}, {}, {}, {}},
                                                    {{2, 1}, 5, 0, false, {}, {}, {}, {}}};
                        },
                        "field \"groups[1].tiles[1]\": tile 1 is already in groups[0]"},
        MapMakerRefusal{"zone on no tile",
                        {"G"},
                        [](MapObject& m) {
                            m.ZoneSettings = {{4, {}}};
                        },
                        "field \"zones[0].tile\": no tile 4"},
        MapMakerRefusal{"open at start no tile",
                        {"G"},
                        [](MapObject& m) { m.TileToBeAvailableAtStart = {-1}; },
                        "field \"openAtStart[0]\": no tile -1"},
        MapMakerRefusal{"no tile at all", {"..", ".."}, [](MapObject&) {}, "the map has no tile"}),
    [](const testing::TestParamInfo<MapMakerRefusal>& info)
    {
        // Test names may hold only letters, digits and underscores, so "tile in two groups"
        // becomes "tile_in_two_groups".
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += *c == ' ' ? '_' : *c;
        return name;
    });

TEST(MapMaker, LayoutRoundTripsAndHandPlacementsGoBackIntoTheData)
{
    MapObject map = MapMakerData();
    map.ZoneSettings = {{1, {{"shelf", 20, {1.0f, 0.0f, 2.0f}, {0.0f, 45.0f, 0.0f}, true}}}};
    map.TileUnlockSettings = {{{1, 2}, 30, 0, true, {0.0f, 3.0f, 0.0f}, {}, {1.0f, 0.0f, 0.0f}, {}}};
    // The bottom right cell is a hole, so the tiles are 0 and 1 in the first column and 2 at the
    // top of the second, which is just enough for the group of 1 and 2.
    const MapLayout built = MapMakerBuild({"GG", "G."}, map);
    const std::string text = MapLayoutJson(built);
    engine::Result<MapLayout> read = ParseMapLayout("World.json", text);
    ASSERT_TRUE(read.Ok()) << read.Error();
    // Comparing the text written before and after reading covers each field that is saved, without
    // needing an equality test on the layout.
    EXPECT_EQ(MapLayoutJson(*read), text);

    // The author moved the label and turned the pad in the built map.
    MapLayout adjusted = *read;
    adjusted.triggers[0].PosCanvas = {0.5f, 4.0f, -1.0f};
    adjusted.triggers[0].RotTrigger = {0.0f, 90.0f, 0.0f};
    // Two fields were changed but the result is 1, so the count goes by pad and not by value.
    EXPECT_EQ(CopyPlacementsToMapObject(adjusted, map), 1);
    EXPECT_EQ(map.TileUnlockSettings[0].PosCanvas, glm::vec3(0.5f, 4.0f, -1.0f));
    EXPECT_EQ(map.TileUnlockSettings[0].RotTrigger, glm::vec3(0.0f, 90.0f, 0.0f));
    // Saved and read again before the rebuild, so the moved values have to survive in the file and
    // not merely in memory.
    engine::Result<MapObject> reread = ParseMapObject("fixture.json", MapObjectJson(map));
    ASSERT_TRUE(reread.Ok()) << reread.Error();
    EXPECT_EQ(MapObjectJson(*reread), MapObjectJson(map));
    // The next build keeps them.
    const MapLayout rebuilt = MapMakerBuild({"GG", "G."}, *reread);
    EXPECT_EQ(rebuilt.triggers[0].PosCanvas, glm::vec3(0.5f, 4.0f, -1.0f));
    EXPECT_EQ(rebuilt.triggers[0].RotTrigger, glm::vec3(0.0f, 90.0f, 0.0f));
}

TEST(MapMaker, LayoutWithNumbersPointingNowhereIsRefused)
{
    MapLayout layout = MapMakerBuild({"GG"});
    // The map has only tiles 0 and 1. Writing does not object to the 5; it is the reader that
    // checks the numbers.
    layout.tiles[1].DependentItemsToNotifyOnUnlock = {5};
    engine::Result<MapLayout> read = ParseMapLayout("World.json", MapLayoutJson(layout));
    ASSERT_FALSE(read.Ok());
    // The message names the file, the field and the bad number, so a layout edited by hand can be
    // corrected.
    EXPECT_NE(read.Error().find("World.json: field \"tiles[1].dependents\": no tile 5"), std::string::npos)
        << read.Error();
}

} // namespace
