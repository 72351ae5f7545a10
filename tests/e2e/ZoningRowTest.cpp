// The start screen's level band after a won level: level 1 done, level 2 current with its ring,
// the band's end icons from the shipped icon list.
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace
{
bool Showing(engine::World& world, const std::string& marker, const char* look)
{
    engine::SceneObject* o = world.FindObjectByName(marker);
    if (!o)
        return false;
    for (engine::Transform* child : o->GetTransform().Children())
        if (child->Owner().Name() == look)
            return child->Owner().ActiveInHierarchy();
    return false;
}
} // namespace

TEST(ZoningRowTest, AWonLevelIsMarkedDoneOnTheNextStartScreen)
{
    tests::TempDir dir;
    game::SimOptions options;
    game::GameSession session(dir.Path());
    engine::HeadlessRunner runner(session.World(), options.frameStep);
    session.Start(0);
    game::LevelPlay play(session, runner, options);
    const engine::Result<game::LevelResult> won = play.PlayNext();
    ASSERT_TRUE(won) << won.Error();
    ASSERT_TRUE(won->won);
    play.Continue(*won);
    runner.RunSeconds(1.5); // the fill grows a quarter in about 0.8 s
    engine::World& world = session.World();
    EXPECT_TRUE(Showing(world, "Zone1", "Active"));
    EXPECT_TRUE(Showing(world, "Zone2", "Highlight"));
    EXPECT_FALSE(Showing(world, "Zone3", "Active"));
    engine::SceneObject* from = world.FindObjectByName("FromIcon");
    ASSERT_NE(from, nullptr);
    EXPECT_EQ(from->GetComponentInChildren<engine::Text>()->text, "START");
    session.Close();
}
