/*
 * Checks that a currency balance is clamped, saved to disk, shown on the panel and announced to
 * subscribers whenever it changes. The fixture runs a host over a temporary directory; building
 * another host over the same directory plays a restart, which is how persistence is tested. Saved
 * values are read through a separate settings object, so they come from the file and not from the
 * running game's memory. Subscribers run last, when the store and the panel already hold the new
 * balance.
 */
#include "support/TestHost.h"

#include "Modules/UI-Module/CurrencyPanelUI.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Tarvix::Tech;
using Currency = Bindings::Currency;
using tarvix_tests::TestHost;

namespace
{
const std::string COIN_KEY = "KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_Coin";
const std::string STAR_KEY = "KEY_PREFIX_CURRENCY_MANAGER_CURRENCY_COUNT_Star";

// The stored value under `key` as a fresh start of the game reads it from disk.
int StoredOnDisk(const std::filesystem::path& dir, const std::string& key)
{
    engine::StoredSettings fresh;
    fresh.Open(dir / "settings.json");
    // INT_MIN marks a missing key. Balances stop at 0, so it can't be mistaken for a stored one.
    return fresh.GetInt(key, INT_MIN);
}

class CurrencyManagerTest : public ::testing::Test
{
protected:
    tests::TempDir dir;
    std::unique_ptr<TestHost> game;
    std::vector<Currency> notified;

    void StartGame()
    {
        // The old host has to be gone first: assigning alone would build the new one while the old
        // one was still alive on the same directory.
        game.reset();
        game = std::make_unique<TestHost>(dir.Path());
    }
    void SetUp() override { StartGame(); }
    // The reference belongs to the current host, so fetch it again after StartGame instead of
    // keeping it.
    CurrencyManager& Manager() { return *game->currency; }
    // The text the manager writes, before the panel's own subscriber rewrites it.
    std::string PanelText() { return Manager().m_CoinsUI->CurrencyText->text; }
    // Records only the changes made after this call, and subscribes to the current host's manager,
    // so a test that restarts the game has to call it again to go on listening.
    void Listen()
    {
        Manager().OnCurrencyUpdated.Add(
            [this](Currency c)
            {
                notified.push_back(c);
                // Runs after the store and the panel: the balance read back is the new one.
                EXPECT_EQ(StoredOnDisk(dir.Path(), CurrencyManager::GetDBKey(c)),
                          Manager().GetCurrencyCount(c));
            });
    }
};

// The change is a function, so that one table can cover earning, spending and setting.
struct ChangeCase
{
    const char* name;
    int startingCoins;
    std::function<void(CurrencyManager&)> change;
    int expectedCoins;
};

// Uses WithParamInterface because the fixture already derives from ::testing::Test; TestWithParam
// would bring in a second copy of that base.
class CurrencyChangeTest : public CurrencyManagerTest, public ::testing::WithParamInterface<ChangeCase>
{
};
} // namespace

TEST_F(CurrencyManagerTest, AFirstStartReadsZeroForEveryCurrency)
{
    EXPECT_EQ(Manager().GetCurrencyCount(Currency::Coin), 0);
    EXPECT_EQ(Manager().GetCurrencyCount(Currency::Star), 0);
    EXPECT_EQ(PanelText(), "0");
    EXPECT_EQ(CurrencyManager::GetDBKey(Currency::Star), STAR_KEY);
}

TEST_P(CurrencyChangeTest, EveryChangeIsStoredFlushedShownAndAnnouncedOnce)
{
    const ChangeCase& c = GetParam();
    // Set before Listen, so the starting balance does not count as an announcement and exactly one
    // is expected, even when the new value equals the old.
    Manager().SetCurrencyCount(Currency::Coin, c.startingCoins);
    Listen();
    c.change(Manager());
    EXPECT_EQ(Manager().GetCurrencyCount(Currency::Coin), c.expectedCoins);
    EXPECT_EQ(StoredOnDisk(dir.Path(), COIN_KEY), c.expectedCoins);
    EXPECT_EQ(notified, std::vector<Currency>{Currency::Coin});

    StartGame(); // a restart reads the balance back
    EXPECT_EQ(Manager().GetCurrencyCount(Currency::Coin), c.expectedCoins);
}

// The clamped rows show where plain int arithmetic would go wrong. Spending INT_MIN from INT_MAX
// gives 4294967295, which no int can hold, and the balance stays at INT_MAX; earning 100 at
// INT_MAX - 5 would pass the top by 95. At the other end, 3 - 5 and 3 + (-4) are both below zero
// and end at 0.
INSTANTIATE_TEST_SUITE_P(
    Changes, CurrencyChangeTest,
    ::testing::Values(
        ChangeCase{"Earn", 3, [](CurrencyManager& m) { m.IncrementCurrencyCountBy(Currency::Coin, 40); }, 43},
        ChangeCase{"Spend", 50, [](CurrencyManager& m) { m.ReduceCurrencyCountBy(Currency::Coin, 20); }, 30},
        // Balances stop at 0: a negative one is what a load refuses.
        ChangeCase{"SpendBelowZeroStopsAtZero", 3,
                   [](CurrencyManager& m) { m.ReduceCurrencyCountBy(Currency::Coin, 5); }, 0},
        ChangeCase{"NegativeEarnStopsAtZero", 3,
                   [](CurrencyManager& m) { m.IncrementCurrencyCountBy(Currency::Coin, -4); }, 0},
        ChangeCase{"SetBelowZeroStopsAtZero", 3,
                   [](CurrencyManager& m) { m.SetCurrencyCount(Currency::Coin, -7); }, 0},
        ChangeCase{"NegativeSpendAtTheTopStaysThere", INT_MAX,
                   [](CurrencyManager& m) { m.ReduceCurrencyCountBy(Currency::Coin, INT_MIN); }, INT_MAX},
        ChangeCase{"SetToTheSameValue", 9, [](CurrencyManager& m) { m.SetCurrencyCount(Currency::Coin, 9); },
                   9},
        // It once wrapped to INT_MIN.
        ChangeCase{"StopsAtTheTop", INT_MAX - 5,
                   [](CurrencyManager& m) { m.IncrementCurrencyCountBy(Currency::Coin, 100); }, INT_MAX}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(CurrencyManagerTest, AffordabilityIsTheCallersTestAndARefusedPurchaseChangesNothing)
{
    Manager().SetCurrencyCount(Currency::Coin, 30);
    Listen();
    // The manager would not refuse this: reducing 30 by 45 would leave 0 and still announce a
    // change. A buyer must therefore compare the balance with the price first.
    const int price = 45;
    if (Manager().GetCurrencyCount(Currency::Coin) >= price)
        Manager().ReduceCurrencyCountBy(Currency::Coin, price);
    EXPECT_EQ(Manager().GetCurrencyCount(Currency::Coin), 30);
    EXPECT_TRUE(notified.empty());
}

TEST_F(CurrencyManagerTest, OnlyTheDefaultCurrencyReachesThePanelButEveryChangeIsAnnounced)
{
    Listen();
    Manager().IncrementCurrencyCountBy(Currency::Star, 1);
    EXPECT_EQ(PanelText(), "0");
    EXPECT_EQ(notified, std::vector<Currency>{Currency::Star});
    EXPECT_EQ(StoredOnDisk(dir.Path(), STAR_KEY), 1);
    EXPECT_EQ(StoredOnDisk(dir.Path(), COIN_KEY), INT_MIN); // untouched currencies are not written
}

TEST_F(CurrencyManagerTest, WithoutSubscribersTheDefaultBalanceIsWrittenInPlainForm)
{
    game->currency->m_CoinsUI->GetSceneObject().SetActive(false); // the panel's own subscriber leaves
    // Five digits are enough for digit grouping or shortening to show up in the text.
    Manager().SetCurrencyCount(Currency::Coin, 12345);
    EXPECT_EQ(PanelText(), "12345");
    Manager().SetCurrencyCount(Currency::Coin, 0);
    EXPECT_EQ(PanelText(), "0");
}

// A balance below zero is never written by the game: on disk it was damaged or edited. It is refused
// like an unreadable payload: the file kept aside, the error logged, that balance from 0, the rest kept.
TEST_F(CurrencyManagerTest, ANegativeStoredBalanceIsRefusedAndTheFileKeptAside)
{
    // The running game is closed before the file is replaced, so that it can't write its own
    // values over the damaged ones.
    game.reset();
    dir.WriteFile("settings.json", "{\"ints\":{\"" + COIN_KEY + "\":-40,\"" + STAR_KEY +
                                       "\":7},\"strings\":{\"KEY_INVENTORY_BOUGHT\":\"a,b\"}}");
    // Must exist before StartGame, because the load during startup is what reports the bad
    // balance.
    engine::LogCapture log;
    StartGame();
    EXPECT_EQ(Manager().GetCurrencyCount(Currency::Coin), 0);
    EXPECT_EQ(Manager().GetCurrencyCount(Currency::Star), 7);
    EXPECT_EQ(PanelText(), "0");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, COIN_KEY), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "-40"), 1);
    int kept = 0;
    // rfind with position 0 matches only at the start of the name, so each file with this prefix
    // adds 1 to the count.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
        kept += entry.path().filename().string().rfind("settings.json.corrupt-", 0) == 0;
    EXPECT_EQ(kept, 1);
    // Opened again to see what was left on disk: the bad key is dropped, not stored as 0, and its
    // neighbours keep their values.
    engine::StoredSettings fresh;
    fresh.Open(dir / "settings.json");
    EXPECT_FALSE(fresh.HasKey(COIN_KEY));
    EXPECT_EQ(fresh.GetInt(STAR_KEY), 7);
    EXPECT_EQ(fresh.GetString("KEY_INVENTORY_BOUGHT"), "a,b");
}

TEST_F(CurrencyManagerTest, ASubscriberMayChangeABalanceInsideItsCallback)
{
    Manager().OnCurrencyUpdated.Add(
        [this](Currency c)
        {
            // The test for Coin ends the recursion: the Star change made here calls this
            // subscriber again, and that inner call does nothing.
            if (c == Currency::Coin)
                Manager().IncrementCurrencyCountBy(Currency::Star, 1);
        });
    // Registered second, so it hears of the nested change first. Adding 5 coins runs the
    // subscriber above, whose Star change is announced to everyone before the Coin announcement
    // reaches this one.
    Listen();
    Manager().IncrementCurrencyCountBy(Currency::Coin, 5);
    EXPECT_EQ(Manager().GetCurrencyCount(Currency::Star), 1);
    EXPECT_EQ(notified, (std::vector<Currency>{Currency::Star, Currency::Coin}));
}

TEST_F(CurrencyManagerTest, TheCKeyAddsTenToTheDefaultCurrency)
{
    game->input.PushKeyDown("C");
    game->runner.Run(1);
    game->input.PushKeyUp("C");
    game->runner.Run(3); // held or released: once per press
    EXPECT_EQ(Manager().GetCurrencyCount(Currency::Coin), 10);
    EXPECT_EQ(StoredOnDisk(dir.Path(), COIN_KEY), 10);
}

TEST_F(CurrencyManagerTest, ThePanelCanBeShownAndHiddenAndNamesWhereCoinsFly)
{
    CurrencyPanelUI* panel = Manager().m_CoinsUI.Get();
    Manager().HideCurrencyUI();
    EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
    Manager().ShowCurrencyUI();
    EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Manager().CoinsUITransform(), &panel->CurrencyImage->GetTransform());
}

TEST(CurrencyManagerFailureTest, UnknownCurrenciesAndUseBeforeInitThrow)
{
    tests::TempDir dir;
    engine::World world;
    auto* manager = world.CreateObject("CurrencyManager")->AddComponent<CurrencyManager>();
    // Balances exist only after Init, so even a valid currency throws here.
    EXPECT_THROW(manager->GetCurrencyCount(Currency::Coin), std::out_of_range);
    engine::StoredSettings settings;
    settings.Open(dir / "settings.json");
    // The current settings are a pointer to this local object. It has to be set before Init reads
    // the balances, and is cleared at the end so that later tests do not meet a dangling pointer.
    engine::StoredSettings::SetCurrent(&settings);
    engine::LogCapture log;
    manager->Init(); // no panel: reported, balances still work
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "m_CoinsUI"), 1);
    manager->IncrementCurrencyCountBy(Currency::Coin, 2);
    EXPECT_EQ(manager->GetCurrencyCount(Currency::Coin), 2);
    EXPECT_EQ(manager->CoinsUITransform(), nullptr);
    EXPECT_THROW(manager->SetCurrencyCount(static_cast<Currency>(7), 1), std::out_of_range);
    engine::StoredSettings::SetCurrent(nullptr);
}
