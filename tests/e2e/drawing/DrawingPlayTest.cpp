// The drawing scene played headless through its real screens by the drawing players' scripted
// fingers: the winning one wins level 1 on a drawn tube, the level record that moves is the drawing
// mode's own, and the losing one's level ends on the fail screen with the ball's fall as its cause.
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/spline/Spline.h"
#include "engine/ui/Text.h"
#include "game/GameSession.h"
#include "game/drawing/DrawingBot.h"
#include "game/drawing/DrawingController.h"
#include "game/drawing/DrawingRound.h"
#include "game/drawing/DrawingScene.h"
#include "game/scenes/FirstScene.h"
#include "game/sim/LevelWatch.h"
#include "support/PlaySupport.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace DrawingPlayTestLocal
{
constexpr double FRAME_STEP = 1.0 / 60.0;
constexpr int LEVEL_FRAMES = 60 * 60;

struct DrawingGame
{
    tests::TempDir dir;
    std::optional<game::GameSession> session;
    std::optional<engine::HeadlessRunner> runner;

    DrawingGame()
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        session.emplace(dir.Path());
        game::SetFirstGameplayScene(session->World().BuildIndexOf(game::DRAWING_SCENE));
        session->Start(0);
        runner.emplace(session->World(), FRAME_STEP);
    }

    // Plays one level with `bot` from its start screen to its end screen.
    std::optional<game::LevelResult> Play(game::DrawingBot& bot, game::LevelWatch& watch)
    {
        std::optional<game::LevelResult> result;
        runner->RunUntil(
            [&]
            {
                bot.Act();
                result = watch.Observe();
                return result.has_value();
            },
            LEVEL_FRAMES);
        return result;
    }
};

TEST(DrawingPlayTest, TheWinningPlayerRollsTheBallToTheFlagOnItsTube)
{
    DrawingGame game;
    engine::World& world = game.session->World();
    game::DrawingBot bot(world, game::BotGoal::Win, 1);
    game::LevelWatch watch(*game.session);
    const std::optional<game::LevelResult> result = game.Play(bot, watch);
    ASSERT_TRUE(result.has_value()) << "level 1 did not end";
    EXPECT_EQ(result->level, 1);
    EXPECT_TRUE(result->won);
    EXPECT_EQ(result->reward, 15); // the base reward and the clean line's bonus, no ad to multiply it

    const game::DrawingRound* round = world.FindObjectOfType<game::DrawingRound>();
    ASSERT_NE(round, nullptr);
    EXPECT_FALSE(round->TouchedBlocker());
    EXPECT_GT(round->StrokeLength(), 5.0f);
    EXPECT_NEAR(round->TubeLength(), round->StrokeLength(), 0.5f);
    // The tube stands: one spline with its mesh drawn.
    const auto splines = world.FindObjectsOfType<engine::Spline>();
    ASSERT_EQ(splines.size(), 1u);
    const auto* tube = splines[0]->GetSceneObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(tube, nullptr);
    EXPECT_TRUE(tube->IsDrawn());

    // The drawing mode keeps its own record; the slash record is left as it was (never written).
    game.session->Close();
    const nlohmann::json saved = e2e::ReadSave(game.dir.Path());
    EXPECT_EQ(saved[game::DrawingController::PAYLOAD_KEY]["CurrentLevelNumber"], 2);
    EXPECT_FALSE(saved.contains(e2e::LEVEL_RECORD_KEY));
}

TEST(DrawingPlayTest, TheLosingPlayersBallFallsAndTheFailScreenSaysSo)
{
    DrawingGame game;
    engine::World& world = game.session->World();
    game::DrawingBot bot(world, game::BotGoal::Lose, 1);
    game::LevelWatch watch(*game.session);
    const std::optional<game::LevelResult> result = game.Play(bot, watch);
    ASSERT_TRUE(result.has_value()) << "level 1 did not end";
    EXPECT_FALSE(result->won);
    bool causeShown = false;
    for (const engine::Text* text : world.FindObjectsOfType<engine::Text>())
        causeShown = causeShown || text->text == "The ball fell";
    EXPECT_TRUE(causeShown);
    // A lost level is played again: whatever is stored (a first loss stores nothing) says level 1.
    game.session->Close();
    const nlohmann::json saved = e2e::ReadSave(game.dir.Path());
    const std::string key = game::DrawingController::PAYLOAD_KEY;
    EXPECT_EQ(saved.contains(key) ? saved[key]["CurrentLevelNumber"].get<int>() : 1, 1);
}

} // namespace DrawingPlayTestLocal
