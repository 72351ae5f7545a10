// Forward-stack levels played end to end, headless: the start button, then a finger held on the
// screen and dragged sideways, up to the end screen.
#include "support/PlaySupport.h"

#include "Modules/ForwardStack-Module/ForwardStackController.h"
#include "Modules/ForwardStack-Module/StackManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/forwardstack/StackController.h"
#include "game/forwardstack/StackLevelPlay.h"
#include "game/forwardstack/StackRun.h"
#include "game/forwardstack/StackScene.h"
#include "game/scenes/FirstScene.h"
#include "game/ui/ButtonNames.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
// Runs the first forward-stack level twice from an empty save, once with a bot told to win and
// once with one told to lose. Each test makes the stack scene the first gameplay scene, starts the
// session, lets the level play drive it to an end, and compares the result with the live run
// object and the screen shown. Screen and run are read before the session closes; the win test
// reads the save file only afterwards.
UIManager::ScreenType StackShownScreen()
{
    return TarvixSDK::Instance()->GetManager<UIManager>()->CurrentScreenType();
}

// Sets just the bot's goal and the mode; the frame step keeps its default, and the tests pass it
// on to the runner.
game::SimOptions StackOptions(game::BotGoal goal)
{
    game::SimOptions options;
    options.bot = goal;
    options.mode = "forwardstack";
    return options;
}
} // namespace

TEST(StackLevelTest, TheBotWinsTheFirstLevelAndIsPaidByTheNodesItCarries)
{
    tests::TempDir dir;
    const game::SimOptions options = StackOptions(game::BotGoal::Win);
    {
        // The inner block closes and destroys the session and runner before the save is read,
        // while the directory outside it lives on.
        game::GameSession session(dir.Path());
        engine::HeadlessRunner runner(session.World(), options.frameStep);
        // The index comes from this session's world, so this follows its construction, and it
        // precedes Start so that the stack scene is the one played.
        game::SetFirstGameplayScene(session.World().BuildIndexOf(game::FORWARD_STACK_SCENE));
        session.Start(0);
        game::StackLevelPlay play(session, runner, options);
        const engine::Result<game::StackResult> result = play.PlayNext();
        ASSERT_TRUE(result) << result.Error();

        EXPECT_EQ(result->level.level, 1);
        EXPECT_TRUE(result->level.won);
        EXPECT_GT(result->collected, 0);
        EXPECT_GT(result->carried, 1);
        // The run counts one node from the outset: with 5 collected and 2 lost, 4 must be carried.
        EXPECT_EQ(result->carried, 1 + result->collected - result->lost);
        const game::StackRun* run = session.World().FindObjectOfType<game::StackRun>();
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->State(), game::StackRun::Outcome::Won);
        EXPECT_EQ(result->level.baseReward, game::StackRun::CoinsFor(result->carried));
        // No multiplier was applied, so the payout is the bare base reward.
        EXPECT_EQ(result->level.reward, result->level.baseReward);
        EXPECT_EQ(StackShownScreen(), UIManager::ScreenType::GameOverSuccessScreen);
        session.Close();
    }
    // The mode's own record moves on; the slash mode's stays where it was.
    const nlohmann::json save = e2e::ReadSave(dir.Path());
    EXPECT_EQ(save[game::StackController::PAYLOAD_KEY]["CurrentLevelNumber"], 2);
    EXPECT_FALSE(save.contains(e2e::LEVEL_RECORD_KEY));
}

TEST(StackLevelTest, TheLosingBotLosesTheFirstLevelAndTheFailScreenSaysWhy)
{
    tests::TempDir dir;
    const game::SimOptions options = StackOptions(game::BotGoal::Lose);
    game::GameSession session(dir.Path());
    engine::HeadlessRunner runner(session.World(), options.frameStep);
    game::SetFirstGameplayScene(session.World().BuildIndexOf(game::FORWARD_STACK_SCENE));
    session.Start(0);
    game::StackLevelPlay play(session, runner, options);
    const engine::Result<game::StackResult> result = play.PlayNext();
    ASSERT_TRUE(result) << result.Error();

    EXPECT_FALSE(result->level.won);
    // A level that never finished is not won either, so this separates a real loss from a stuck
    // run.
    EXPECT_FALSE(result->level.stuck);
    EXPECT_EQ(result->carried, 0);
    // By the winning test's sum, carrying 0 means one more lost than collected, so at least 1 even
    // if nothing was picked up.
    EXPECT_GE(result->lost, 1);
    EXPECT_EQ(StackShownScreen(), UIManager::ScreenType::GameOverFailScreen);
    const game::StackRun* run = session.World().FindObjectOfType<game::StackRun>();
    ASSERT_NE(run, nullptr);
    // Checked first because an empty cause would match an empty label in the comparison below.
    EXPECT_FALSE(run->LossCause().empty());
    const engine::SceneObject* cause = session.World().FindObjectByName("Cause");
    ASSERT_NE(cause, nullptr);
    EXPECT_EQ(cause->GetComponent<engine::Text>()->text, run->LossCause())
        << "the fail screen says what ended it";
    session.Close();
}
