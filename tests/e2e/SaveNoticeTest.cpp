// A level won while the data folder cannot be written: the window's notice tells the player that the
// progress was not saved, and goes once the saves go through again.
#include "game/ui/SaveNotice.h"
#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
struct NoticeSeen
{
    bool shown = false;
    std::string text;
};

NoticeSeen ReadNotice(engine::World& world)
{
    NoticeSeen seen;
    engine::SceneObject* canvas = world.FindObjectByName(game::SAVE_NOTICE_NAME);
    if (!canvas || canvas->GetTransform().ChildCount() == 0)
        return seen;
    engine::SceneObject& banner = canvas->GetTransform().GetChild(0)->Owner();
    seen.shown = banner.ActiveInHierarchy();
    if (engine::Transform* label = banner.GetTransform().GetChild(0))
        if (auto* text = label->Owner().GetComponent<engine::Text>())
            seen.text = text->text;
    return seen;
}
} // namespace

TEST(SaveNoticeTest, AWinThatCannotBeSavedShowsTheNoticeUntilTheSavesGoThroughAgain)
{
    tests::TempDir dir;
    const std::filesystem::path data = dir / "data";
    const std::filesystem::path away = dir / "away";
    std::filesystem::create_directories(data);
    game::SimOptions options;
    game::GameSession session(data);
    engine::HeadlessRunner runner(session.World(), options.frameStep);
    session.Start(0);
    game::LevelPlay play(session, runner, options);
    runner.Run(60); // past the splash: its switch to the gameplay scene commits the save file
    EXPECT_FALSE(ReadNotice(session.World()).shown) << "nothing has failed yet";

    // The folder goes away under the running game, as a removed card or a broken mount would.
    std::filesystem::rename(data, away);
    dir.WriteFile("data", "not a folder");
    const engine::Result<game::LevelResult> won = play.PlayNext();
    ASSERT_TRUE(won) << won.Error();
    ASSERT_TRUE(won->won);
    runner.Run(1);
    const NoticeSeen failing = ReadNotice(session.World());
    EXPECT_TRUE(failing.shown);
    EXPECT_EQ(failing.text, "Progress could not be saved: Not a directory");

    std::filesystem::remove(data);
    std::filesystem::rename(away, data);
    play.Continue(*won);
    const engine::Result<game::LevelResult> next = play.PlayNext();
    ASSERT_TRUE(next) << next.Error(); // the win's coins store the settings again
    runner.Run(1);
    EXPECT_FALSE(ReadNotice(session.World()).shown);
    session.Close();
}
