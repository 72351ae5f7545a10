/*
 * Checks that the coin panel shows the balance in short form and gives its text a brief scale
 * punch when the coins change. Each test builds a TestHost whose callback creates the panel and
 * its text and links the panel to the currency manager. Balances are then changed through that
 * manager, and the results are read from the text string, the text's scale and IsPunching. Timing
 * is counted in frames, so the Run counts matter: a punch must be visibly under way after 2 frames
 * and over after 10.
 */
#include "support/TestHost.h"

#include "Modules/UI-Module/CurrencyPanelUI.h"
#include "engine/core/Time.h"
#include "support/ParamName.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tarvix::Tech;
using Currency = Bindings::Currency;
using tarvix_tests::TestHost;

namespace
{
class CurrencyPanelUITest : public ::testing::Test
{
protected:
    tests::TempDir dir;
    // Both pointers must be declared before game. Its constructor runs the callback that fills
    // them in, and their nullptr initialisers would wipe the values if they ran afterwards.
    CurrencyPanelUI* panel = nullptr;
    engine::Text* text = nullptr;
    TestHost game{dir.Path(), [this](TestHost& h)
                  {
                      engine::SceneObject* object = h.AddRect("CoinPanel", {340, 20}, {180, 60});
                      panel = object->AddComponent<CurrencyPanelUI>();
                      text = h.AddRect("Amount", {70, 0}, {110, 60}, object)->AddComponent<engine::Text>();
                      // A rest scale other than 1 lets AtRest catch a punch that ends at a fixed
                      // scale of 1 instead of the scale the text had before.
                      text->GetTransform().SetLocalScale(glm::vec3(2.0f));
                      panel->CurrencyText = engine::WeakOf(text);
                      h.currency->m_CoinsUI = engine::WeakOf(panel);
                  }};

    CurrencyManager& Coins() { return *game.currency; }
    bool AtRest() const { return text->GetTransform().LocalScale() == glm::vec3(2.0f); }
};

struct ShortFormCase
{
    int balance;
    const char* shown;
};

class CurrencyPanelShortFormTest : public ::testing::TestWithParam<ShortFormCase>
{
};
} // namespace

TEST_P(CurrencyPanelShortFormTest, TheCoinBalanceIsShownInTheShortMoneyForm)
{
    tests::TempDir dir;
    CurrencyPanelUI* panel = nullptr;
    TestHost game(dir.Path(),
                  [&panel](TestHost& h)
                  {
                      panel = h.AddRect("CoinPanel", {0, 0}, {100, 50})->AddComponent<CurrencyPanelUI>();
                      panel->CurrencyText =
                          engine::WeakOf(h.AddRect("Amount", {0, 0}, {100, 50}, &panel->GetSceneObject())
                                             ->AddComponent<engine::Text>());
                      h.currency->m_CoinsUI = engine::WeakOf(panel);
                  });
    game.currency->SetCurrencyCount(Currency::Coin, GetParam().balance);
    EXPECT_EQ(panel->CurrencyText->text, GetParam().shown);

    // Enabled again, the panel writes the short form at once.
    panel->CurrencyText->text = "";
    // The text was cleared first, so the value read after the panel is enabled again must have
    // been written by the enabling itself, with no balance change and no frame in between.
    panel->GetSceneObject().SetActive(false);
    panel->GetSceneObject().SetActive(true);
    EXPECT_EQ(panel->CurrencyText->text, GetParam().shown);
}

// The rows cover both sides of the first threshold, 999 and 1000, and show that a whole value gets
// no decimal: "1K". Further digits are cut, not rounded up: 1550 is 1.55 thousand and reads
// "1.5K".
INSTANTIATE_TEST_SUITE_P(Balances, CurrencyPanelShortFormTest,
                         ::testing::Values(ShortFormCase{0, "0"}, ShortFormCase{999, "999"},
                                           ShortFormCase{1000, "1K"}, ShortFormCase{1550, "1.5K"},
                                           ShortFormCase{2400000, "2.4M"}),
                         [](const ::testing::TestParamInfo<ShortFormCase>& info)
                         { return "Balance" + std::to_string(info.param.balance); });

// A change during a punch updates the text but leaves the running punch alone. The three changes
// come at frames 0, 3 and 6, and the punch must be over by frame 11, counted from the first.
TEST_F(CurrencyPanelUITest, SeveralChangesWithinOnePunchPunchOnce)
{
    EXPECT_FALSE(panel->IsPunching());
    Coins().IncrementCurrencyCountBy(Currency::Coin, 1);
    EXPECT_TRUE(panel->IsPunching());
    game.runner.Run(2);
    EXPECT_FALSE(AtRest());
    game.runner.Run(1);
    Coins().IncrementCurrencyCountBy(Currency::Coin, 1);
    game.runner.Run(3);
    Coins().IncrementCurrencyCountBy(Currency::Coin, 1); // 0.1 s after the first
    EXPECT_EQ(text->text, "3");
    game.runner.Run(5); // 0.18 s after the first: a restarted punch would still run
    EXPECT_FALSE(panel->IsPunching());
    EXPECT_TRUE(AtRest());

    Coins().IncrementCurrencyCountBy(Currency::Coin, 1); // after the punch: a new one
    EXPECT_TRUE(panel->IsPunching());
    game.runner.Run(10);
    EXPECT_FALSE(panel->IsPunching());
    EXPECT_TRUE(AtRest());
}

TEST_F(CurrencyPanelUITest, OtherCurrenciesNeitherRewriteNorPunch)
{
    // A marker no balance could produce, so even a rewrite with the unchanged coin value would be
    // noticed.
    text->text = "untouched";
    Coins().IncrementCurrencyCountBy(Currency::Star, 5);
    EXPECT_EQ(text->text, "untouched");
    EXPECT_FALSE(panel->IsPunching());
}

TEST_F(CurrencyPanelUITest, ThePunchPlaysWhileTheGameIsPaused)
{
    // With game time stopped, the punch can only advance on unscaled time. It must be under way
    // after 2 frames and finished after 11.
    engine::Time::SetTimeScale(0.0f);
    Coins().IncrementCurrencyCountBy(Currency::Coin, 1);
    game.runner.Run(2);
    EXPECT_FALSE(AtRest());
    game.runner.Run(9);
    EXPECT_FALSE(panel->IsPunching());
    EXPECT_TRUE(AtRest());
}

TEST_F(CurrencyPanelUITest, HidingThePanelMidPunchRestoresTheTextScale)
{
    Coins().IncrementCurrencyCountBy(Currency::Coin, 1);
    game.runner.Run(2);
    // Makes sure the panel is hidden in mid-punch; with the text already at rest, the check after
    // hiding would prove nothing. The scale must be back at once, without another frame.
    ASSERT_FALSE(AtRest());
    panel->GetSceneObject().SetActive(false);
    EXPECT_TRUE(AtRest());
    panel->GetSceneObject().SetActive(true);
    Coins().IncrementCurrencyCountBy(Currency::Coin, 1);
    game.runner.Run(11);
    EXPECT_TRUE(AtRest()); // the rest scale taken on the second enable was the real one
}
