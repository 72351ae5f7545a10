// The start screen laid out for each mode, reached through the real mode buttons: the coin balance
// keeps off the mode's play field, and the drawing board's waiting ball stays clear of the start controls.
#include "engine/core/Headless.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIFind.h"
#include "engine/ui/UITree.h"
#include "game/GameSession.h"
#include "game/drawing/DrawingRules.h"
#include "game/modes/GameModes.h"
#include "game/modes/ModeStrip.h"
#include "game/sim/SimOptions.h"
#include "game/ui/ButtonNames.h"
#include "game/ui/HudLayout.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
// A screen rectangle with low as its smaller corner and high as its larger one. The tests open a
// mode's start screen with OpenStartScreenOf, measure its controls by name with StartLayoutFrame,
// and compare the boxes with Overlaps.
struct StartLayoutBox
{
    glm::vec2 low{0.0f}, high{0.0f};
    // Strict comparisons, so boxes that only share an edge do not overlap: for x from 0 to 10 and
    // from 10 to 20, 10 < 10 is false.
    bool Overlaps(const StartLayoutBox& o) const
    {
        return low.x < o.high.x && o.low.x < high.x && low.y < o.high.y && o.low.y < high.y;
    }
};

// Looks the object up by name and returns the all-zero box when there is none, so a caller that
// needs the object has to check for a real size.
StartLayoutBox StartLayoutFrame(engine::World& world, const char* name)
{
    engine::SceneObject* object = world.FindObjectByName(name);
    if (!object)
        return {};
    const engine::UIFrame frame = engine::ResolveFrame(*object);
    const glm::vec2 a = frame.ToScreen({0.0f, 0.0f});
    const glm::vec2 b = frame.ToScreen(frame.size);
    // Sorted per component, so low stays at or below high whichever way ToScreen maps the two
    // corners.
    return {glm::min(a, b), glm::max(a, b)};
}

// Opens the slash start screen, then the start screen of `mode` through its button.
void OpenStartScreenOf(game::GameSession& session, engine::HeadlessRunner& runner,
                       engine::ScriptedFingers& fingers, const game::GameMode& mode)
{
    engine::World& world = session.World();
    session.Start(0);
    ASSERT_TRUE(
        runner.RunUntil([&] { return engine::FindButton(world, game::ButtonNames::TAP_TO_START); }, 600));
    // Compares addresses, not ids, so the caller must pass an element of GameModes() itself and
    // not a copy. The first mode needs no tap, because the session opens on its screen.
    if (&mode != &game::GameModes().front())
    {
        const std::optional<glm::vec2> at = engine::FindButtonCenter(world, game::ModeButtonName(mode.id));
        ASSERT_TRUE(at);
        fingers.Tap(engine::ScriptTime::Next(), *at);
        // The screen being left has a start button as well, so waiting for that button alone could
        // succeed before the switch. The scene's name is checked first, and the null test covers
        // frames with no active scene.
        ASSERT_TRUE(runner.RunUntil(
            [&] { return world.ActiveScene() && world.ActiveScene()->Name() == mode.scene; }, 600));
    }
    ASSERT_TRUE(
        runner.RunUntil([&] { return engine::FindButton(world, game::ButtonNames::TAP_TO_START); }, 600));
    runner.Run(5);
}
} // namespace

TEST(StartScreenLayoutTest, TheBalanceSitsUnderTheUpgradeRowInSlashAndInTheTopCornerElsewhere)
{
    for (const game::GameMode& mode : game::GameModes())
    {
        SCOPED_TRACE(mode.id);
        // Folder, session and runner are made anew for each mode, so no save or scene carries over
        // to the next pass.
        tests::TempDir dir;
        game::GameSession session{dir.Path()};
        engine::HeadlessRunner runner{session.World(), game::SimOptions{}.frameStep};
        engine::ScriptedFingers fingers{session.World()};
        OpenStartScreenOf(session, runner, fingers, mode);
        engine::World& world = session.World();
        const StartLayoutBox coins = StartLayoutFrame(world, "StartCoinPanel");
        // A missing panel gives the zero box, whose edges are equal, so this stops the test before
        // the position checks use it.
        ASSERT_GT(coins.high.x, coins.low.x);
        if (&mode == &game::GameModes().front())
        {
            // Screen y grows downward here, so low.y is a box's top edge and high.y its bottom
            // edge. Under the row means the panel's top lies past the bottom of the upgrade
            // button.
            EXPECT_GT(coins.low.y, StartLayoutFrame(world, "Upgrade0").high.y) << "under the upgrade row";
        }
        else
        {
            // Where the in-game balance shows, in the top band, clear of every other start control.
            EXPECT_LE(coins.high.y, game::ui::HUD_TOP_BAND);
            EXPECT_FLOAT_EQ(coins.high.x, static_cast<float>(engine::Screen::Width()) - game::ui::HUD_MARGIN);
            for (const char* other : {"Settings", "Title", "Hint", game::ButtonNames::TAP_TO_START})
                EXPECT_FALSE(coins.Overlaps(StartLayoutFrame(world, other))) << other;
            // The whole mode strip is checked, including the button of the mode now shown.
            for (const game::GameMode& button : game::GameModes())
                EXPECT_FALSE(coins.Overlaps(StartLayoutFrame(world, game::ModeButtonName(button.id).c_str())))
                    << button.id;
        }
        session.Close();
    }
}

TEST(StartScreenLayoutTest, TheDrawingBoardWaitsClearOfTheStartControls)
{
    // The ids are C strings, so strcmp compares their text. The iterator refers to the list's own
    // element, which the address check in OpenStartScreenOf relies on.
    const auto drawing =
        std::find_if(game::GameModes().begin(), game::GameModes().end(),
                     [](const game::GameMode& m) { return std::strcmp(m.id, "drawing") == 0; });
    ASSERT_NE(drawing, game::GameModes().end());
    tests::TempDir dir;
    game::GameSession session{dir.Path()};
    engine::HeadlessRunner runner{session.World(), game::SimOptions{}.frameStep};
    engine::ScriptedFingers fingers{session.World()};
    OpenStartScreenOf(session, runner, fingers, *drawing);
    engine::World& world = session.World();
    const engine::Camera* camera = engine::Camera::Main(world);
    engine::SceneObject* ball = world.FindObjectByName("Ball");
    ASSERT_TRUE(camera && ball);
    const glm::vec3 centre = camera->WorldToScreenPoint(ball->GetTransform().Position());
    // Projects a second point one ball radius along world x, and its distance from the projected
    // centre is the radius on screen. A centre at x 300 and an edge at x 340 would give 40.
    const glm::vec3 edge = camera->WorldToScreenPoint(ball->GetTransform().Position() +
                                                      glm::vec3(game::DrawingRules::BALL_RADIUS, 0.0f, 0.0f));
    const float radius = std::fabs(edge.x - centre.x);
    // The square around the ball, which is slightly stricter than the disc: a control reaching
    // only into a corner of the square still counts as an overlap.
    const StartLayoutBox ballBox{{centre.x - radius, centre.y - radius},
                                 {centre.x + radius, centre.y + radius}};
    for (const char* other : {"StartCoinPanel", game::ButtonNames::TAP_TO_START})
        EXPECT_FALSE(ballBox.Overlaps(StartLayoutFrame(world, other))) << other;
    // The board fills the screen, so the title is left out rather than laid over some level's parts.
    engine::SceneObject* panel = world.FindObjectByName("StartPanel");
    ASSERT_TRUE(panel);
    engine::Transform* title = panel->GetTransform().Find("Title");
    ASSERT_TRUE(title);
    // The title must still exist under the panel but be switched off itself; ActiveSelf reads its
    // own flag, not the panel's.
    EXPECT_FALSE(title->Owner().ActiveSelf());
    session.Close();
}
