// A lost level greys the world behind the fail screen; the next try is in colour again.
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneView.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

TEST(GreyLossTest, TheFailScreenGreysTheWorldUntilTheNextTry)
{
    tests::TempDir dir;
    game::SimOptions options;
    options.bot = game::BotGoal::Lose;
    game::GameSession session(dir.Path());
    engine::HeadlessRunner runner(session.World(), options.frameStep);
    session.Start(0);
    game::LevelPlay play(session, runner, options);
    const engine::Result<game::LevelResult> lost = play.PlayNext();
    ASSERT_TRUE(lost) << lost.Error();
    // The rest needs a real loss, so a won level stops the test here.
    ASSERT_FALSE(lost->won);
    runner.Run(2);
    // The effect is read by name from the collected scene view, so no image has to be drawn or
    // compared.
    EXPECT_EQ(engine::CollectSceneView(session.World()).imageEffect, "Grayscale");

    // The goal changes before the retry begins. The same session plays on, so the colour has to
    // come back within the running game and not through a fresh start.
    play.GetBot().SetGoal(game::BotGoal::Win);
    play.Continue(*lost); // TRY AGAIN
    const engine::Result<game::LevelResult> won = play.PlayNext();
    ASSERT_TRUE(won) << won.Error();
    EXPECT_TRUE(won->won);
    EXPECT_EQ(engine::CollectSceneView(session.World()).imageEffect, "");
    session.Close();
}
