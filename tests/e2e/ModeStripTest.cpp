// The start screen's mode buttons, pressed by a scripted finger: each loads its mode's scene, says
// how that mode is played, and leaves the slash mode's upgrade row behind.
#include "game/modes/ModeStrip.h"
#include "engine/core/Headless.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/modes/GameModes.h"
#include "game/scenes/BuildList.h"
#include "game/sim/SimOptions.h"
#include "game/ui/ButtonNames.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
// Gives an empty string while no scene is active, so a wait can compare names on every frame of a
// scene switch without a null check.
std::string ActiveSceneName(engine::World& world)
{
    return world.ActiveScene() ? world.ActiveScene()->Name() : std::string();
}

// False covers both an object that does not exist and one that is inactive itself or under an
// inactive parent.
bool Shown(engine::World& world, const char* name)
{
    engine::SceneObject* object = world.FindObjectByName(name);
    return object && object->ActiveInHierarchy();
}
} // namespace

TEST(ModeTableTest, EveryModeHasItsSceneInTheBuildListAndAUniqueId)
{
    tests::TempDir dir;
    game::GameSession session{dir.Path()};
    std::set<std::string> ids;
    for (const game::GameMode& mode : game::GameModes())
    {
        // The set's insert reports false in `second` when the id is already there, so a duplicate
        // fails on its second appearance.
        EXPECT_TRUE(ids.insert(mode.id).second) << mode.id << " twice";
        // Index 0 is the splash scene, so a mode's scene has to resolve above it.
        EXPECT_GT(game::ResolveScene(session.World(), mode.scene), 0) << mode.id;
        // Addresses are compared, not contents: both lookups must return this very table entry, so
        // two modes sharing one scene would fail here for at least one of them.
        EXPECT_EQ(game::GameModeOfScene(mode.scene), &mode);
        EXPECT_EQ(game::FindGameMode(mode.id), &mode);
        // The dereferences read the first character of each text, so an empty hint or label fails
        // as well.
        EXPECT_TRUE(mode.build && mode.sim && *mode.hint && *mode.label) << mode.id;
    }
    EXPECT_EQ(game::ResolveScene(session.World(), game::GameModes().front().scene), 1);
    EXPECT_EQ(game::FindGameMode("no-such-mode"), nullptr);
}

TEST(ModeStripTest, EachModeButtonLoadsItsSceneWithItsHint)
{
    const std::vector<game::GameMode>& modes = game::GameModes();
    if (modes.size() < 2)
        GTEST_SKIP() << "a single mode has no strip";
    // Starts at 1 because entry 0 is the slash mode, the one already on screen when the game
    // starts.
    for (std::size_t i = 1; i < modes.size(); ++i)
    {
        SCOPED_TRACE(modes[i].id);
        // A new folder and session for each mode, so progress saved in one pass cannot change the
        // start screen of the next.
        tests::TempDir dir;
        game::GameSession session{dir.Path()};
        engine::HeadlessRunner runner{session.World(), game::SimOptions{}.frameStep};
        engine::ScriptedFingers fingers{session.World()};
        engine::World& world = session.World();
        session.Start(0);
        ASSERT_TRUE(
            runner.RunUntil([&] { return engine::FindButton(world, game::ButtonNames::TAP_TO_START); }, 600));
        EXPECT_TRUE(Shown(world, "UpgradeCanvas")) << "the slash start screen offers its upgrades";

        const std::string button = game::ModeButtonName(modes[i].id);
        const std::optional<glm::vec2> at = engine::FindButtonCenter(world, button);
        ASSERT_TRUE(at) << button << " is not shown";
        // The tap is only queued here; it takes effect as the runner advances frames in the wait
        // below.
        fingers.Tap(engine::ScriptTime::Next(), *at);
        ASSERT_TRUE(runner.RunUntil([&] { return ActiveSceneName(world) == modes[i].scene; }, 600));
        runner.Run(10);

        // Exactly one strip also shows that the one from the scene just left is gone.
        const auto strips = world.FindObjectsOfType<game::ModeStrip>(true);
        ASSERT_EQ(strips.size(), 1u);
        ASSERT_NE(strips.front()->m_Hint.Get(), nullptr);
        EXPECT_EQ(strips.front()->m_Hint.Get()->text, modes[i].hint);
        engine::SceneObject* row = world.FindObjectByName("UpgradeCanvas");
        // The row may be absent from the mode's scene or present but inactive; both count as left
        // behind.
        EXPECT_TRUE(!row || !row->ActiveInHierarchy()) << "the slash upgrades show in another mode";
        session.Close();
    }
}
