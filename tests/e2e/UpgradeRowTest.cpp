// The upgrade row of the shipped start screen, pressed as a player presses it: each button takes
// its price once and the level that follows plays the upgrade.
#include "game/scenes/UpgradeRow.h"
#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/sim/SimOptions.h"
#include "game/ui/ButtonNames.h"
#include "game/ui/NoMoreCurrencyLabel.h"
#include "game/upgrades/SlashUpgrades.h"
#include "slash/Player.h"
#include "support/TempDir.h"
#include "upgrades/UpgradeSystemManager.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
// Holds a running session parked on the start screen. Press sends a real tap through the scripted
// fingers and runs the frames that handle it; the test then reads the outcome from the currency
// and upgrade managers and from the texts on the buttons.
class UpgradeRowPlay : public ::testing::Test
{
protected:
    // A fatal failure here makes the framework skip the test body, so the body can count on the
    // start screen being up.
    void SetUp() override
    {
        session.Start(0);
        ASSERT_TRUE(runner.RunUntil(
            [&] { return engine::FindButton(session.World(), game::ButtonNames::TAP_TO_START); }, 600));
    }
    void Press(const std::string& name)
    {
        const std::optional<glm::vec2> at = engine::FindButtonCenter(session.World(), name);
        ASSERT_TRUE(at) << name << " is not shown";
        fingers.Tap(engine::ScriptTime::Next(), *at);
        // The tap is only queued until frames run, so the effects of a press can be checked as
        // soon as this returns.
        runner.Run(4);
    }
    CurrencyManager& Coins() { return *TarvixSDK::Instance()->GetManager<CurrencyManager>(); }
    UpgradeSystemManager& Row() { return *TarvixSDK::Instance()->GetManager<UpgradeSystemManager>(); }
    // Reads the text from a child of the button: child 0 holds the upgrade's name and child 1 its
    // level.
    std::string Label(int button, int child)
    {
        return Row()
            .Buttons()[static_cast<std::size_t>(button)]
            ->GetTransform()
            .GetChild(child)
            ->Owner()
            .GetComponent<engine::Text>()
            ->text;
    }

    // False both when the message object does not exist and when it or a parent is inactive.
    bool NoMoreCurrencyShown()
    {
        engine::SceneObject* message = session.World().FindObjectByName(game::NO_MORE_CURRENCY);
        return message && message->ActiveInHierarchy();
    }

    // The order of these members matters: the session is built on the folder, and the runner and
    // fingers on the session's world. Destruction runs in reverse, so the folder goes last.
    tests::TempDir dir;
    game::GameSession session{dir.Path()};
    engine::HeadlessRunner runner{session.World(), game::SimOptions{}.frameStep};
    engine::ScriptedFingers fingers{session.World()};
};
} // namespace

TEST_F(UpgradeRowPlay, TheStartScreensButtonsBuyOnceAndTheLevelFeelsIt)
{
    Player* player = session.World().FindObjectOfType<Player>();
    ASSERT_NE(player, nullptr);
    // Taken before any purchase, as the base from which the upgraded radius is worked out at the
    // end.
    const float radius = player->m_SlashContactRadius;
    EXPECT_EQ(Label(2, 0), "WIDER CUT");
    EXPECT_EQ(Label(2, 1), "LV 0");
    EXPECT_EQ(Label(0, 1), "LV 0");

    // Too few coins: the press changes nothing and says why for a moment.
    EXPECT_FALSE(NoMoreCurrencyShown());
    // One coin short of the price of 50, so the refusal is tested right at its limit.
    Coins().SetCurrencyCount(Bindings::Currency::Coin, 49);
    engine::SceneObject* balance = session.World().FindObjectByName("StartCoinText");
    ASSERT_NE(balance, nullptr);
    EXPECT_TRUE(balance->ActiveInHierarchy()) << "the balance shows beside the row";
    EXPECT_EQ(balance->GetComponent<engine::Text>()->text, "49");
    Press(std::string(game::UPGRADE_BUTTON_PREFIX) + "2");
    EXPECT_EQ(Row().GetUpgradeLvlOf(game::SlashUpgrade::WIDER_CUT), 0);
    EXPECT_EQ(Coins().GetCurrencyCount(Bindings::Currency::Coin), 49);
    EXPECT_TRUE(NoMoreCurrencyShown());
    runner.RunSeconds(2.0);
    EXPECT_FALSE(NoMoreCurrencyShown()) << "the message goes by itself";

    // Exactly the two prices: 110 - 50 - 60 leaves 0, so a press charged twice or at the wrong
    // price shows up in the balance below.
    Coins().SetCurrencyCount(Bindings::Currency::Coin, 50 + 60);
    Press(std::string(game::UPGRADE_BUTTON_PREFIX) + "2");
    Press(std::string(game::UPGRADE_BUTTON_PREFIX) + "1");
    EXPECT_EQ(Coins().GetCurrencyCount(Bindings::Currency::Coin), 0);
    EXPECT_EQ(Row().GetUpgradeLvlOf(game::SlashUpgrade::WIDER_CUT), 1);
    EXPECT_EQ(Label(2, 1), "LV 1");
    EXPECT_EQ(Row().GetUpgradeLvlOf(game::SlashUpgrade::SLOW_TIME), 1);
    // Heard at once through OnUpgrade: a wider cut, a slower slow motion.
    EXPECT_FLOAT_EQ(player->m_SlashContactRadius, game::CutRadiusFor(radius, 1));
    // The slow motion is checked like the radius, from a base scale of 0.4 at level 1, and only on
    // the DefaultSlowMo entry.
    TimeManager* time = TarvixSDK::Instance()->GetManager<TimeManager>();
    for (const auto& d : time->m_TimeConfigDatas)
        if (d.TimeConfig == Bindings::TimeConfig::DefaultSlowMo)
            EXPECT_FLOAT_EQ(d.SlowMotionTimeScale, game::SlowMotionScaleFor(0.4f, 1));
}
