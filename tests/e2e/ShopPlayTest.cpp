// The shop of the shipped game, as a player reaches it: the start screen's SHOP button, an item
// bought and equipped with a scripted finger, PLAY back to the gameplay scene, and the hero in the
// level holding the bought blade.
#include "Modules/SDK-Module/TarvixSDK.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Headless.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/scenes/ShopScene.h"
#include "game/shop/ShopLooks.h"
#include "game/sim/SimOptions.h"
#include "game/ui/ButtonNames.h"
#include "game/ui/NoMoreCurrencyLabel.h"
#include "shop/InventoryBuilder.h"
#include "shop/InventoryController.h"
#include "shop/InventoryWidgets.h"
#include "slash/Player.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
// Each test gets its own fixture, hence a fresh save folder and game, and begins on the start
// screen.
class ShopPlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        session.Start(0);
        ASSERT_TRUE(WaitForButton(game::ButtonNames::TAP_TO_START));
    }
    // Gives up after 600 frames and returns false, so a button that never appears fails the test
    // instead of hanging it.
    bool WaitForButton(const std::string& name)
    {
        return runner.RunUntil([&] { return engine::FindButton(session.World(), name) != nullptr; }, 600);
    }
    // A failed ASSERT leaves only this helper, not the calling test, which carries on with its
    // next line.
    void Press(const std::string& name)
    {
        const std::optional<glm::vec2> at = engine::FindButtonCenter(session.World(), name);
        ASSERT_TRUE(at) << name << " is not shown";
        fingers.Tap(engine::ScriptTime::Next(), *at);
        // A tap spans several frames, so these let the press and its effects finish before the
        // caller checks anything.
        runner.Run(4);
    }
    glm::vec4 KatanaColor()
    {
        for (auto* mesh : session.World()
                              .FindObjectOfType<Player>()
                              ->GetSceneObject()
                              .GetComponentsInChildren<engine::MeshRenderer>(true))
            if (mesh->GetSceneObject().Name() == "Katana")
                return mesh->Color();
        // No real colour has negative components, so a missing blade cannot pass a comparison by
        // chance.
        return glm::vec4(-1.0f);
    }

    bool NoMoreCurrencyShown()
    {
        engine::SceneObject* message = session.World().FindObjectByName(game::NO_MORE_CURRENCY);
        return message && message->ActiveInHierarchy();
    }

    // Declaration order matters: the session needs the folder's path, and the runner and fingers
    // need the session's world. Destruction runs in reverse, so the folder goes last.
    tests::TempDir dir;
    game::GameSession session{dir.Path()};
    engine::HeadlessRunner runner{session.World(), game::SimOptions{}.frameStep};
    engine::ScriptedFingers fingers{session.World()};
};
} // namespace

TEST_F(ShopPlay, AnItemBoughtAndEquippedInTheShopIsOnTheHeroBackInTheLevel)
{
    // 75 coins pay for the second item and leave 15, so its price is 60, and those 15 are too few
    // for the third.
    TarvixSDK::Instance()->GetManager<CurrencyManager>()->SetCurrencyCount(Bindings::Currency::Coin, 75);
    Press(game::ShopButtons::OPEN_SHOP);
    ASSERT_TRUE(WaitForButton(game::ShopButtons::EXIT)) << "the shop did not open";
    runner.Run(4);
    // The builder belongs to the shop scene, so this pointer is used only until EXIT is pressed.
    auto* builder = session.World().FindObjectOfType<InventoryBuilder>();
    ASSERT_NE(builder, nullptr);
    ASSERT_NE(builder->SelectedItemUI(), nullptr);
    EXPECT_EQ(builder->SelectedItemUI()->GetSceneObject().Name(), "Item1") << "the item in use is selected";
    // The item in use is already owned and equipped, so neither button has anything to offer.
    EXPECT_EQ(engine::FindButton(session.World(), game::ShopButtons::BUY), nullptr);
    EXPECT_EQ(engine::FindButton(session.World(), game::ShopButtons::EQUIP), nullptr);

    Press("Item2");
    ASSERT_NE(builder->BowPreview(), nullptr);
    // Selecting an item is enough to preview its blade; nothing has been paid yet.
    EXPECT_EQ(builder->BowPreview()->GetComponent<engine::MeshRenderer>()->Color(),
              game::BladeFor("Blade_Bronze")->color);
    Press(game::ShopButtons::BUY);
    EXPECT_EQ(
        TarvixSDK::Instance()->GetManager<CurrencyManager>()->GetCurrencyCount(Bindings::Currency::Coin), 15);
    EXPECT_EQ(builder->Controller()->CurrentItem()->ItemId, "Item2") << "bought and equipped";
    // Buying also equips, without a separate press of EQUIP, so the selected and equipped entries
    // are now the same one.
    EXPECT_EQ(builder->EquippedItemUI(), builder->SelectedItemUI());
    EXPECT_EQ(engine::StoredSettings::Current().GetInt(InventoryBuilder::KEY_CONVERTED_ON_SHOP_ONCE), 1);

    // Too few coins for the next: a press of BUY changes nothing and says why.
    Press("Item3");
    // Checked before the press as well, so the message seen afterwards can only come from the
    // refused purchase.
    EXPECT_FALSE(NoMoreCurrencyShown());
    Press(game::ShopButtons::BUY);
    EXPECT_TRUE(NoMoreCurrencyShown());
    EXPECT_EQ(
        TarvixSDK::Instance()->GetManager<CurrencyManager>()->GetCurrencyCount(Bindings::Currency::Coin), 15);
    // The refused purchase must leave both the coins and the equipped item as they were.
    EXPECT_EQ(builder->Controller()->CurrentItem()->ItemId, "Item2");

    Press(game::ShopButtons::EXIT);
    ASSERT_TRUE(WaitForButton(game::ButtonNames::TAP_TO_START)) << "no way back to the level";
    ASSERT_NE(session.World().ActiveScene(), nullptr);
    EXPECT_EQ(session.World().ActiveScene()->Name(), game::ART_SCENE_2);
    runner.Run(2);
    // The hero here was built anew with the gameplay scene, so the colour shows that the choice
    // outlived the shop scene.
    EXPECT_EQ(KatanaColor(), game::BladeFor("Blade_Bronze")->color) << "the hero holds the bought blade";
    EXPECT_NE(engine::FindButton(session.World(), game::ShopButtons::OPEN_SHOP), nullptr)
        << "the row is back";
}
