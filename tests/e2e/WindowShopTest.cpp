// The shop in a real window under a virtual X server, as a player reaches it: the start screen's SHOP
// button, the bronze blade picked and bought with a scripted finger, PLAY back to the level. What the
// window process kept is read back from its store; the pictures show the shop and the hero's blade.
#include "Scripts/_CodeGen/Bindings.h"
#include "currency/CurrencyManager.h"
#include "game/shop/ShopLooks.h"
#include "shop/InventoryController.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stb/stb_image.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

using namespace Tarvix::Tech;

namespace window_shop_test
{
struct Shot
{
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    explicit Shot(const std::filesystem::path& file)
    {
        int channels = 0;
        pixels.reset(stbi_load(file.c_str(), &width, &height, &channels, 3));
    }
    // Pixels in the box [x0, x1) x [y0, y1) whose colour is a shade of `rgb` (the same hue, lit
    // brighter or darker).
    int ShadesOf(glm::vec4 rgb, int x0, int y0, int x1, int y1) const
    {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const unsigned char* p = pixels.get() + 3 * (y * width + x);
                const float scale = static_cast<float>(p[0]) / (255.0f * rgb.r);
                if (scale < 0.3f)
                    continue;
                if (std::abs(p[1] - 255.0f * rgb.g * scale) < 10.0f &&
                    std::abs(p[2] - 255.0f * rgb.b * scale) < 10.0f)
                    ++count;
            }
        return count;
    }
};

std::string CoinKey()
{
    return CurrencyManager::KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT +
           std::string(NameOf(Bindings::Currency::Coin));
}
} // namespace window_shop_test

TEST(WindowShopTest, TheBladeBoughtInTheShopIsKeptAndShownBackInTheLevel)
{
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed (scripts/setup installs it)";
    tests::TempDir shots;
    tests::TempDir save;
    std::ofstream(save.Path() / "settings.json")
        << nlohmann::json{{"ints", {{window_shop_test::CoinKey(), 75}}},
                          {"floats", nlohmann::json::object()},
                          {"strings", nlohmann::json::object()}};
    const std::string command =
        std::string("xvfb-run -a ") + TARVIX_BINARY_DIR + "/bin/tarvix play --script " + TARVIX_SOURCE_DIR +
        "/tests/e2e/scripts/shop_equip.play --screenshot-dir " + shots.Path().string() + " --save-dir " +
        save.Path().string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::ifstream in(save.Path() / "settings.json");
    const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(stored.is_object());
    EXPECT_EQ(stored["ints"][window_shop_test::CoinKey()], 15) << "the bronze blade costs 60";
    EXPECT_EQ(stored["strings"][InventoryController::KEY_INVENTORY_CURRENT_ITEM_ID], "Item2");

    const window_shop_test::Shot start(shots / "start.png");
    const window_shop_test::Shot shop(shots / "shop.png");
    const window_shop_test::Shot level(shots / "level.png");
    ASSERT_TRUE(start.pixels && shop.pixels && level.pixels);
    const glm::vec4 bronze = game::BladeFor("Blade_Bronze")->color;
    EXPECT_GT(shop.ShadesOf(bronze, 180, 150, 360, 420), 500) << "the turning preview of the bronze blade";
    // The blade in the waiting hero's hand, left of the body.
    const int held = level.ShadesOf(bronze, 225, 595, 255, 690);
    EXPECT_GT(held, 40) << "the hero holds the bronze blade";
    EXPECT_LT(start.ShadesOf(bronze, 225, 595, 255, 690), held / 4)
        << "before, the hero held the first blade";
}
