// The shop's two rewarded ads, pressed with a scripted finger on the shipped shop scene through the
// scripted ad network: the skin sold for an ad ("Shop_Skin") and the free coins ("Shop_Money") are
// given once when the ad is watched to the end, and not at all on no fill, a failure or an early close.
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/ads/ScriptedAdNetwork.h"
#include "engine/core/Headless.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/scenes/ShopScene.h"
#include "game/sim/SimOptions.h"
#include "game/ui/ButtonNames.h"
#include "shop/InventoryBuilder.h"
#include "shop/InventoryController.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Tarvix::Tech;

namespace
{
struct ShopAdCase
{
    const char* name;
    engine::AdFill fill;
    bool watchedToEnd;
    bool rewarded;
};

int ShopAdCoins()
{
    return TarvixSDK::Instance()->GetManager<CurrencyManager>()->GetCurrencyCount(Bindings::Currency::Coin);
}

long ShopAdShows(game::GameSession& session, const std::string& placement)
{
    const auto& requests = session.Ads().Requests();
    return std::count_if(requests.begin(), requests.end(),
                         [&](const auto& r) { return r.placement == placement; });
}

int ShopAdTimesBought(const std::string& id)
{
    const std::string bought =
        engine::StoredSettings::Current().GetString(InventoryController::KEY_INVENTORY_BOUGHT, "");
    int count = 0;
    for (std::size_t at = bought.find(id); at != std::string::npos; at = bought.find(id, at + 1))
        ++count;
    return count;
}

// One shop visit: a fresh game with the network set to `c`, the shop opened from the start screen.
class ShopAdVisit
{
public:
    explicit ShopAdVisit(const ShopAdCase& c)
    {
        session.Ads().SetFill(c.fill);
        session.Ads().m_Timings.failAfter = 0.5;
        if (!c.watchedToEnd)
            for (int i = 0; i < 2; ++i)
                session.Ads().ScriptNext({false});
        session.Start(0);
        EXPECT_TRUE(WaitFor(game::ButtonNames::TAP_TO_START));
        Press(game::ShopButtons::OPEN_SHOP);
        EXPECT_TRUE(WaitFor(game::ShopButtons::EXIT)) << "the shop did not open";
        runner.Run(4);
    }
    ~ShopAdVisit() { session.Close(); }
    bool WaitFor(const std::string& name)
    {
        return runner.RunUntil([&] { return engine::FindButton(session.World(), name) != nullptr; }, 600);
    }
    bool Shown(const std::string& name)
    {
        return engine::FindButtonCenter(session.World(), name).has_value();
    }
    void Press(const std::string& name)
    {
        const std::optional<glm::vec2> at = engine::FindButtonCenter(session.World(), name);
        ASSERT_TRUE(at) << name << " is not shown";
        fingers.Tap(engine::ScriptTime::Next(), *at);
        runner.Run(4);
    }

    tests::TempDir dir;
    game::GameSession session{dir.Path()};
    engine::HeadlessRunner runner{session.World(), game::SimOptions{}.frameStep};
    engine::ScriptedFingers fingers{session.World()};
};

const ShopAdCase SHOP_AD_CASES[] = {
    {"fill", engine::AdFill::Fill, true, true},
    {"closed early", engine::AdFill::Fill, false, false},
    {"no fill", engine::AdFill::NoFill, true, false},
    {"failure", engine::AdFill::Fail, true, false},
};
} // namespace

TEST(ShopAdTest, TheSkinSoldForAnAdIsBoughtOnlyWhenTheAdIsWatched)
{
    for (const ShopAdCase& c : SHOP_AD_CASES)
    {
        SCOPED_TRACE(c.name);
        ShopAdVisit visit(c);
        const int coins = ShopAdCoins();
        visit.Press("Item5"); // the ice blade: sold for an ad, not for coins
        EXPECT_FALSE(visit.Shown(game::ShopButtons::BUY)) << "no price to pay";
        visit.runner.RunSeconds(6.0);
        EXPECT_TRUE(visit.WaitFor(game::ShopButtons::EXIT)) << "the shop is shown after the ad";
        EXPECT_EQ(ShopAdTimesBought("Item5"), c.rewarded ? 1 : 0);
        EXPECT_EQ(engine::StoredSettings::Current().GetString(
                      InventoryController::KEY_INVENTORY_CURRENT_ITEM_ID, "Item1"),
                  c.rewarded ? "Item5" : "Item1");
        EXPECT_EQ(ShopAdCoins(), coins) << "an ad costs no coins";
        if (c.fill != engine::AdFill::NoFill)
            EXPECT_EQ(ShopAdShows(visit.session, InventoryController::SHOP_SKIN_PLACEMENT), 1);
    }
}

TEST(ShopAdTest, FreeCoinsAreCreditedOnceOnlyWhenTheAdIsWatched)
{
    for (const ShopAdCase& c : SHOP_AD_CASES)
    {
        SCOPED_TRACE(c.name);
        ShopAdVisit visit(c);
        const int coins = ShopAdCoins();
        // With no ad to show the button is hidden: the player is not offered what cannot come.
        EXPECT_EQ(visit.Shown(game::ShopButtons::FREE_COINS), c.fill != engine::AdFill::NoFill);
        if (visit.Shown(game::ShopButtons::FREE_COINS))
            visit.Press(game::ShopButtons::FREE_COINS);
        visit.runner.RunSeconds(8.0);
        EXPECT_EQ(ShopAdCoins(), coins + (c.rewarded ? game::SHOP_FREE_COINS : 0));
        if (c.fill != engine::AdFill::NoFill)
            EXPECT_EQ(ShopAdShows(visit.session, InventoryBuilder::SHOP_MONEY_PLACEMENT), 1);
    }
}
