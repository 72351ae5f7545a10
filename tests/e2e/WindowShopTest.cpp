// The shop in a real window under a virtual X server, as a player reaches it: the start screen's SHOP
// button, the bronze blade picked and bought with a scripted finger, PLAY back to the level. What the
// window process kept is read back from its store; the pictures show the shop and the hero's blade.
#include "Scripts/_CodeGen/Bindings.h"
#include "currency/CurrencyManager.h"
#include "game/shop/ShopLooks.h"
#include "shop/InventoryController.h"
#include "support/Picture.h"
#include "support/TempDir.h"
#include "support/WindowScript.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

using namespace Tarvix::Tech;

namespace window_shop_test
{
// Pixels in the box [x0, x1) x [y0, y1) whose colour is a shade of `rgb` (the same hue, lit brighter
// or darker).
int ShadesOf(const tests::Picture& picture, glm::vec4 rgb, int x0, int y0, int x1, int y1)
{
    const auto shade = [rgb](const unsigned char* p)
    {
        const float scale = static_cast<float>(p[0]) / (255.0f * rgb.r);
        return scale >= 0.3f && std::abs(p[1] - 255.0f * rgb.g * scale) < 10.0f &&
               std::abs(p[2] - 255.0f * rgb.b * scale) < 10.0f;
    };
    return picture.Count(shade, x0, y0, x1, y1, 1);
}

std::string CoinKey()
{
    return CurrencyManager::KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT +
           std::string(NameOf(Bindings::Currency::Coin));
}
} // namespace window_shop_test

TEST(WindowShopTest, TheBladeBoughtInTheShopIsKeptAndShownBackInTheLevel)
{
    if (!tests::HasXvfb())
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    std::ofstream(save.Path() / "settings.json")
        << nlohmann::json{{"ints", {{window_shop_test::CoinKey(), 75}}},
                          {"floats", nlohmann::json::object()},
                          {"strings", nlohmann::json::object()}};
    const tests::WindowRun run =
        tests::PlayScriptInWindow("tests/e2e/scripts/shop_equip.play", shots.Path(), save.Path());
    ASSERT_EQ(run.status, 0) << run.command;

    std::ifstream in(save.Path() / "settings.json");
    const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["ints"][window_shop_test::CoinKey()], 15) << "the bronze blade costs 60";
    EXPECT_EQ(stored["strings"][InventoryController::KEY_INVENTORY_CURRENT_ITEM_ID], "Item2");

    const tests::Picture start(shots / "start.png");
    const tests::Picture shop(shots / "shop.png");
    const tests::Picture level(shots / "level.png");
    ASSERT_TRUE(start.Loaded() && shop.Loaded() && level.Loaded());
    const glm::vec4 bronze = game::BladeFor("Blade_Bronze")->color;
    EXPECT_GT(window_shop_test::ShadesOf(shop, bronze, 180, 150, 360, 420), 500)
        << "the turning preview of the bronze blade";
    // The blade in the waiting hero's hand, left of the body.
    const int held = window_shop_test::ShadesOf(level, bronze, 225, 595, 255, 690);
    EXPECT_GT(held, 40) << "the hero holds the bronze blade";
    EXPECT_LT(window_shop_test::ShadesOf(start, bronze, 225, 595, 255, 690), held / 4)
        << "before, the hero held the first blade";
}
