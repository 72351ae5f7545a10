// The developer menu of the shipped game, opened as a tester opens it: a finger held five seconds
// on an interface element. The level override it stores survives a restart and is played at the
// next level load; removing it (and jumping to a level from the QA half) plays the numbered level.
#include "support/PlaySupport.h"

#include "Modules/SDK-Module/Constants.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "engine/core/Headless.h"
#include "engine/core/StoredSettings.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFind.h"
#include "flow/HCController.h"
#include "game/GameSession.h"
#include "game/ui/ButtonNames.h"
#include "game/ui/DeveloperMenu.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;
namespace Names = game::DeveloperMenuNames;

namespace
{
// One run of the game on a save folder, up to the first level's start screen.
struct MenuRun
{
    explicit MenuRun(const std::filesystem::path& dir) : session(dir)
    {
        session.Start(0);
        ready = runner.RunUntil([&] { return engine::FindButton(World(), game::ButtonNames::TAP_TO_START); },
                                600);
    }
    ~MenuRun() { session.Close(); }

    engine::World& World() { return session.World(); }
    bool MenuOpen()
    {
        const engine::SceneObject* panel = World().FindObjectByName(Names::PANEL);
        return panel && panel->ActiveSelf();
    }
    // Holds a finger on `point` for `seconds`, reporting whether the menu was open just before letting
    // go; `slideTo` first moves it off whatever it pressed, so that nothing is clicked.
    bool Hold(glm::vec2 point, double seconds, std::optional<glm::vec2> slideTo = std::nullopt)
    {
        const int finger = fingers.Press(engine::ScriptTime::Next(), point);
        runner.RunSeconds(seconds);
        const bool open = MenuOpen();
        if (slideTo)
        {
            fingers.MoveTo(engine::ScriptTime::Next(), finger, *slideTo);
            runner.Run(2);
        }
        fingers.Release(engine::ScriptTime::Next(), finger);
        runner.Run(3);
        return open;
    }
    void Tap(const std::string& name)
    {
        const std::optional<glm::vec2> at = engine::FindButtonCenter(World(), name);
        ASSERT_TRUE(at) << name << " is not shown";
        fingers.Tap(engine::ScriptTime::Next(), *at);
        runner.Run(4);
    }
    engine::Dropdown* LevelList()
    {
        return World().FindObjectByName(Names::LEVEL_DROPDOWN)->GetComponent<engine::Dropdown>();
    }
    void OpenLevelList()
    {
        fingers.Tap(engine::ScriptTime::Next(), engine::ScreenCenter(*LevelList()));
        runner.Run(4);
        ASSERT_TRUE(LevelList()->IsExpanded());
    }
    std::string Message()
    {
        engine::SceneObject* line = World().FindObjectByName(Names::MESSAGE);
        return line ? line->GetComponent<engine::Text>()->text : "";
    }
    // A point of the game world, where a finger is over no interface element.
    glm::vec2 OffTheInterface()
    {
        const glm::vec2 point{30.0f, 600.0f};
        EXPECT_FALSE(engine::Input::Install(World()).IsOverUI(point));
        return point;
    }
    std::string PlayedLevel()
    {
        return TarvixSDK::Instance()->GetGameController<HCController>()->CurrentLevelConfig()->m_Name;
    }

    game::GameSession session;
    engine::HeadlessRunner runner{session.World()};
    engine::ScriptedFingers fingers{session.World()};
    bool ready = false;
};
} // namespace

TEST(DeveloperMenuTest, AHeldFingerOpensItAndTheOverrideSurvivesARestartUntilRemoved)
{
#if !TARVIX_DEVELOPER_MENU
    GTEST_SKIP() << "configured without the developer menu";
#endif
    tests::TempDir dir;
    {
        MenuRun run(dir.Path());
        ASSERT_TRUE(run.ready);
        EXPECT_EQ(run.PlayedLevel(), "Level 1");
        const glm::vec2 start = *engine::FindButtonCenter(run.World(), game::ButtonNames::TAP_TO_START);
        EXPECT_FALSE(run.Hold(start, 4.8, run.OffTheInterface())) << "not before five seconds";
        EXPECT_TRUE(run.Hold(start, 5.3)) << "the earlier 4.8 s do not count";
        EXPECT_EQ(TarvixSDK::Instance()->GetManager<UIManager>()->CurrentScreenType(),
                  Bindings::GameCanvasScreenTypes::StartScreen)
            << "letting go of TAP TO START after the hold does not start the level";

        run.Tap(Names::OVERRIDE);
        EXPECT_EQ(run.Message(), "Select a level to override");
        run.OpenLevelList();
        run.Tap("Level 3");
        run.Tap(Names::OVERRIDE);
        EXPECT_EQ(run.Message(), "Set an override for level - Level 3");
        run.Tap(Names::CLOSE);
        EXPECT_FALSE(run.MenuOpen());
        EXPECT_EQ(run.PlayedLevel(), "Level 1") << "the override waits for the next load";
    }
    {
        MenuRun restarted(dir.Path());
        ASSERT_TRUE(restarted.ready);
        EXPECT_EQ(restarted.PlayedLevel(), "Level 3");
        EXPECT_EQ(TarvixSDK::Instance()->Controller()->CurrentLevelNumber(), 1)
            << "the number is the player's";
        ASSERT_TRUE(restarted.Hold(
            *engine::FindButtonCenter(restarted.World(), game::ButtonNames::TAP_TO_START), 5.3));
        EXPECT_EQ(restarted.LevelList()->CaptionText(), "Level 3");
        restarted.Tap(Names::REMOVE_OVERRIDE);
        EXPECT_FALSE(engine::StoredSettings::Current().HasKey(Constants::KEY_OVERRIDE_LEVEL_STRING));
        restarted.Tap(Names::JUMP_UP);
        restarted.Tap(Names::JUMP);
        ASSERT_TRUE(restarted.runner.RunUntil(
            [&]
            { return restarted.World().FindObjectByName("Level") && restarted.PlayedLevel() == "Level 2"; },
            600))
            << restarted.PlayedLevel();
        EXPECT_EQ(TarvixSDK::Instance()->Controller()->CurrentLevelNumber(), 2);
    }
    MenuRun again(dir.Path());
    EXPECT_EQ(again.PlayedLevel(), "Level 2") << "the jump was stored";
}

TEST(DeveloperMenuTest, AFingerHeldOnTheGameWorldNeverOpensIt)
{
#if !TARVIX_DEVELOPER_MENU
    GTEST_SKIP() << "configured without the developer menu";
#endif
    tests::TempDir dir;
    MenuRun run(dir.Path());
    ASSERT_TRUE(run.ready);
    EXPECT_FALSE(run.Hold(run.OffTheInterface(), 6.0));
}
