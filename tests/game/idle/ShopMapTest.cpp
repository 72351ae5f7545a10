// A tiled world's zone items as the shop's zones: on sale when their tile opens, bought on their own
// pad into one of the shop's fittings, a zone opened by hand following the rest of its tile, and all
// of it as it was after a restart.
#include "support/TestHost.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/idle/IdleShop.h"
#include "game/idle/ShopZone.h"
#include "game/idle/map/ShopMapTemplate.h"
#include "game/idle/map/ShopZoneItem.h"
#include "idlearcade/map/IUnlockTrigger.h"
#include "idlearcade/map/MapMaker.h"
#include "idlearcade/map/MapManager.h"
#include "idlearcade/map/MapTile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace shop_map_test
{
using namespace Tarvix::Tech::IdleArcade;
using Item = UnlockItemState;
using Zone = Tarvix::Tech::IZone::States;

// Two columns of two: tiles 0, 1 open; the group of 2 and 3 for sale. Tile 1 has a shelf; tile 3 a
// shelf and a sign opened by hand.
std::shared_ptr<const MapLayout> SmallShopMap()
{
    constexpr MapColor Grass{0, 200, 0, 255};
    MapPicture picture;
    picture.file = "shop.png";
    picture.width = 2;
    picture.height = 2;
    for (int i = 0; i < 4; ++i)
        picture.rgba.insert(picture.rgba.end(), Grass.begin(), Grass.end());
    MapObject map;
    map.file = "shop.json";
    map.Spacing = 4.0f;
    map.ColorSettings = {{Grass, "Floor", "Grass"}};
    map.ZoneSettings = {{1, {{"shelf", 20, {}, {}, false}}},
                        {3, {{"shelf", 20, {}, {}, false}, {"sign", 20, {1.5f, 0, 0}, {}, true}}}};
    map.TileUnlockSettings = {{{2, 3}, 30, 0, false, {}, {}, {}, {}}};
    map.TileToBeAvailableAtStart = {0, 1};
    engine::Result<MapLayout> layout = MakeMap(picture, map);
    EXPECT_TRUE(layout.Ok()) << layout.Error();
    return std::make_shared<const MapLayout>(*layout);
}

struct ShopMap
{
    explicit ShopMap(const std::filesystem::path& dir) : host(std::make_unique<tarvix_tests::TestHost>(dir))
    {
        engine::World& world = host->world;
        engine::SceneObject* level = world.CreateObject("Level");
        shop = world.CreateObject("Shop", level)->AddComponent<game::IdleShop>();
        game::MakeShopMapTemplate(SmallShopMap())(level);
        manager = world.FindObjectsAssignableTo<MapManager>().front();
        host->runner.Run(2); // the zones wake and follow their items
    }

    MapTile& Tile(int n) { return *manager->MapTiles[static_cast<std::size_t>(n)].Get(); }
    game::ShopZoneItem& Item(int tile, int k)
    {
        return *dynamic_cast<game::ShopZoneItem*>(Tile(tile).ZoneItems[static_cast<std::size_t>(k)].Get());
    }
    // None while its item is out of sight (its zone wakes with it).
    std::optional<Zone> ZoneOf(int tile, int k) { return Item(tile, k).Zone()->CurrentZoneState(); }
    // What the zone's pad does once its price is paid.
    void Buy(int tile, int k)
    {
        Item(tile, k).Zone()->MarkUnlock();
        host->runner.Run(2);
    }
    void Close() { ASSERT_TRUE(host->db->CommitDB().Ok()); }

    std::unique_ptr<tarvix_tests::TestHost> host;
    game::IdleShop* shop = nullptr;
    MapManager* manager = nullptr;
};

TEST(ShopMapTest, AZoneItemIsSoldAsTheShopsZoneAndARestartReopensItsFitting)
{
    tests::TempDir dir;
    {
        ShopMap map(dir.Path());
        EXPECT_EQ(map.Item(1, 0).CurrentState(), Item::AVAILABLE_FOR_UNLOCK); // its tile is open
        EXPECT_EQ(map.ZoneOf(1, 0), Zone::AVAILABLE_FOR_UNLOCK);
        EXPECT_NE(map.ZoneOf(3, 0), Zone::AVAILABLE_FOR_UNLOCK); // its tile is not
        EXPECT_TRUE(map.shop->m_Shelves.empty());
        map.Buy(1, 0);
        EXPECT_EQ(map.Item(1, 0).CurrentState(), Item::AVAILABLE);
        EXPECT_EQ(map.ZoneOf(1, 0), Zone::AVAILABLE);
        EXPECT_EQ(map.shop->m_Shelves.size(), 1u); // the customers' new shelf
        map.Close();
    }
    ShopMap again(dir.Path());
    EXPECT_EQ(again.Item(1, 0).CurrentState(), Item::AVAILABLE);
    EXPECT_EQ(again.ZoneOf(1, 0), Zone::AVAILABLE);
    EXPECT_EQ(again.shop->m_Shelves.size(), 1u);
    EXPECT_NE(again.ZoneOf(3, 0), Zone::AVAILABLE_FOR_UNLOCK);
}

TEST(ShopMapTest, AZoneOpenedByHandGoesOnSaleOnceTheRestOfItsTileIsOpen)
{
    tests::TempDir dir;
    {
        ShopMap map(dir.Path());
        map.Tile(2).UnlockTrigger->TriggerUnlock(); // the group is paid
        map.host->runner.Run(2);
        EXPECT_EQ(map.ZoneOf(3, 0), Zone::AVAILABLE_FOR_UNLOCK);
        EXPECT_EQ(map.Item(3, 1).CurrentState(), Item::HIDDEN); // the sign waits for the shelf beside it
        EXPECT_NE(map.ZoneOf(3, 1), Zone::AVAILABLE_FOR_UNLOCK);
        map.Buy(3, 0);
        EXPECT_EQ(map.Item(3, 1).CurrentState(), Item::AVAILABLE_FOR_UNLOCK);
        EXPECT_EQ(map.ZoneOf(3, 1), Zone::AVAILABLE_FOR_UNLOCK);
        map.Close();
    }
    ShopMap again(dir.Path());
    EXPECT_EQ(again.ZoneOf(3, 0), Zone::AVAILABLE);
    EXPECT_EQ(again.ZoneOf(3, 1), Zone::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(again.Tile(3).CurrentState(), Item::AVAILABLE);
}

} // namespace shop_map_test
