// Slash-action levels played end to end, headless, by the bot: the start button, then a finger
// that touches the character and draws through the enemies, up to the end screen.
#include "support/PlaySupport.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/levels/SlashCensus.h"
#include "game/sim/LevelPlay.h"
#include "game/sim/SlashBot.h"
#include "game/ui/ButtonNames.h"
#include "slash/Bullet.h"
#include "slash/Player.h"
#include "slash/states/PlayerDead.h"
#include "slash/states/PlayerWon.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
// How the character died, heard on the bus the moment it happened.
struct DeathWatch
{
    // Heard dereferences this without a check, so it is filled in when the watch is created,
    // before the subscription starts.
    engine::World* world = nullptr;
    int deaths = 0;
    // Once true it stays true, so a later call that finds no spent bullet cannot clear it.
    bool byBullet = false;
    void Heard(const std::any&)
    {
        ++deaths;
        // The character removes the bullet that reached it, at the end of this frame.
        for (const Bullet* bullet : world->FindObjectsOfType<Bullet>())
            byBullet = byBullet || bullet->GetSceneObject().IsPendingDestroy();
    }
};

// Reads the live UI manager, so both tests call it after a level has been played and before the
// session closes.
UIManager::ScreenType ShownScreen()
{
    return TarvixSDK::Instance()->GetManager<UIManager>()->CurrentScreenType();
}
} // namespace

TEST(SlashLevelTest, TheBotWinsTheFirstLevelThroughTheButtonsAndAFinger)
{
    // Declared outside the inner scope so that the folder outlives the session. The save and the
    // event log are read from it after the session is gone.
    tests::TempDir dir;
    game::SimOptions options;
    {
        game::GameSession session(dir.Path());
        engine::HeadlessRunner runner(session.World(), options.frameStep);
        session.Start(0);
        game::LevelPlay play(session, runner, options);
        const engine::Result<game::LevelResult> result = play.PlayNext();
        // The result is dereferenced from here on, so a failed play has to stop the test at this
        // point.
        ASSERT_TRUE(result) << result.Error();

        EXPECT_EQ(result->level, 1);
        EXPECT_TRUE(result->won);
        // Rules out an empty level, where the next check would pass as 0 == 0. The area count
        // below is guarded the same way.
        EXPECT_GT(result->enemies, 0);
        EXPECT_EQ(result->killed, result->enemies);
        const game::SlashCensus census = game::CountSlashLevel(session.World());
        EXPECT_GT(census.areas, 0);
        EXPECT_EQ(result->areas, census.areas);
        EXPECT_GE(play.GetBot().Slash()->Strokes(), 1);
        EXPECT_TRUE(session.World().FindObjectOfType<Player>()->IsInState<PlayerWon>());
        EXPECT_EQ(ShownScreen(), UIManager::ScreenType::GameOverSuccessScreen);
        EXPECT_NE(engine::FindButton(session.World(), game::ButtonNames::NEXT_LEVEL), nullptr);
        // The start event carries the level played, but the complete event carries the one it
        // unlocks: winning level 1 gives Level-1, then Level-2. The whole list is compared, so an
        // extra, missing or reordered event fails.
        EXPECT_EQ(result->events,
                  (std::vector<std::string>{"progression_start:Level-1", "progression_complete:Level-2",
                                            "app_event:fb_mobile_level_achieved"}));
        session.Close();
    }
    // Winning stores the next level's number, and the log keeps the rows.
    EXPECT_EQ(e2e::ReadSave(dir.Path())[e2e::LEVEL_RECORD_KEY]["CurrentLevelNumber"], 2);
    const std::vector<e2e::Row> rows = e2e::ReadEventLog(dir.Path() / "events.db");
    EXPECT_TRUE(e2e::HasRow(rows, "progression_start", "Level-1"));
    EXPECT_TRUE(e2e::HasRow(rows, "progression_complete", "Level-2"));
    // Comparing the whole list also proves that the achievement was logged once, under the next
    // level's name.
    EXPECT_EQ(e2e::LevelsAchieved(rows),
              std::vector<nlohmann::json>{nlohmann::json({{"Level", "Level-2"}, {"Success", 1}})});
}

TEST(SlashLevelTest, ALosingBotWaitsForTheBulletOnAGunLevel)
{
    const int gunLevel = e2e::FirstGunLevel();
    ASSERT_GT(gunLevel, 0) << "no shipped level has a gun aimed at the character";
    tests::TempDir dir;
    // Written before the session is built on this folder, so that play begins at the gun level
    // instead of level 1.
    e2e::WriteLevelRecord(dir.Path(), gunLevel);
    game::SimOptions options;
    options.bot = game::BotGoal::Lose;
    {
        game::GameSession session(dir.Path());
        engine::HeadlessRunner runner(session.World(), options.frameStep);
        session.Start(0);
        // The listener below needs the SDK instance, so up to ten frames are run until it exists.
        // This comes before PlayNext, so the watch is in place before the character can die.
        runner.RunUntil([] { return TarvixSDK::HasInstance(); }, 10);
        DeathWatch watch{&session.World()};
        // The subscription calls back into the local watch. The same object is kept so that
        // StopListening can be given exactly what StartListening received.
        auto subscription = TarvixEvent::Of(&watch, &DeathWatch::Heard);
        TarvixSDK::Instance()->GetManager<EventManager>()->StartListening(Bindings::Events::OnPlayerDead,
                                                                          subscription);
        game::LevelPlay play(session, runner, options);
        const engine::Result<game::LevelResult> result = play.PlayNext();
        ASSERT_TRUE(result) << result.Error();
        // Removed while the watch is still in scope, because the subscription points at it.
        TarvixSDK::Instance()->GetManager<EventManager>()->StopListening(Bindings::Events::OnPlayerDead,
                                                                         subscription);

        EXPECT_EQ(result->level, gunLevel);
        EXPECT_FALSE(result->won);
        // Exactly one: a death announced twice would fail here even though the level is lost.
        EXPECT_EQ(watch.deaths, 1);
        EXPECT_TRUE(watch.byBullet) << "the character died, but not to a bullet";
        EXPECT_TRUE(session.World().FindObjectOfType<Player>()->IsInState<PlayerDead>());
        EXPECT_EQ(ShownScreen(), UIManager::ScreenType::GameOverFailScreen);
        EXPECT_NE(engine::FindButton(session.World(), game::ButtonNames::RETRY), nullptr);
        const std::string name = "Level-" + std::to_string(gunLevel);
        // On a loss both progression events carry the level played, unlike a win, whose second
        // event names the next level. The achievement event is sent here too.
        EXPECT_EQ(result->events,
                  (std::vector<std::string>{"progression_start:" + name, "progression_fail:" + name,
                                            "app_event:fb_mobile_level_achieved"}));
        session.Close();
    }
    // A loss leaves the stored number where WriteLevelRecord put it, so the same level is played
    // again.
    EXPECT_EQ(e2e::ReadSave(dir.Path())[e2e::LEVEL_RECORD_KEY]["CurrentLevelNumber"], gunLevel);
}
