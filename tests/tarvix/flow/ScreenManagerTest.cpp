#include "support/TestHost.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "flow/OnButtonClickLoadScene.h"
#include "support/ReadBack.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tarvix::Tech;
using tarvix_tests::TestHost;

namespace
{
// What one frame showed: the loading panel, the bar, and which scene was open.
struct FrameView
{
    bool panelShown;
    float fill;
    std::string scene;
};

// A game with a loading panel and two scenes. The level scene carries a restart button; its
// builder notes whether the save file already held the progress made before the switch.
class ScreenManagerTest : public ::testing::Test
{
protected:
    tests::TempDir dir;
    engine::SceneObject* panel = nullptr;
    engine::Image* bar = nullptr;
    std::vector<bool> committedWhenBuilt;
    TestHost game{dir.Path(), [this](TestHost& h) { Author(h); }};

    void Author(TestHost& h)
    {
        panel = h.AddRect("LoadingPanel", {0, 0}, {540, 960});
        bar = h.AddRect("LoadingBar", {70, 800}, {400, 30}, panel)->AddComponent<engine::Image>();
        panel->SetActive(false);
        h.screens->m_LoadingPanel = panel->Handle();
        h.screens->m_LoadingBar = engine::WeakOf(bar);
        h.world.AddSceneToBuild("Splash", [](engine::Scene&) {});
        h.world.AddSceneToBuild(
            "Level",
            [this, &h](engine::Scene&)
            {
                committedWhenBuilt.push_back(SaveFileHolds("progress"));
                engine::SceneObject* levelCanvas = h.world.CreateObject("LevelCanvas");
                levelCanvas->AddComponent<engine::Canvas>();
                engine::Button* restart = h.AddButton("Restart", {170, 430}, {200, 100}, levelCanvas);
                restart->GetSceneObject().AddComponent<OnButtonClickLoadScene>();
            });
        h.world.SetAsyncLoadFrames(4);
    }

    bool SaveFileHolds(const std::string& key) const
    {
        return tests::ReadBack(game.db->SavePath()).value_or("").find(key) != std::string::npos;
    }
    void MakeProgress() { SetPayload(*game.db, "progress", 3); }
    std::string OpenScene() const { return game.world.ActiveScene()->Name(); }

    // Runs frames until the level scene is open and the panel is gone (or a limit passes).
    std::vector<FrameView> RunSwitch()
    {
        std::vector<FrameView> frames;
        for (int i = 0; i < 60; ++i)
        {
            game.runner.Run(1);
            frames.push_back(FrameView{panel->ActiveSelf(), bar->FillAmount(), OpenScene()});
            if (OpenScene() == "Level" && !panel->ActiveSelf())
                break;
        }
        return frames;
    }
};
} // namespace

TEST_F(ScreenManagerTest, ASwitchByIndexCommitsTheStoreBeforeTheLoadStarts)
{
    MakeProgress();
    ASSERT_FALSE(SaveFileHolds("progress"));
    game.screens->SwitchScene(1);
    EXPECT_TRUE(SaveFileHolds("progress")); // at once, before any frame
    EXPECT_TRUE(panel->ActiveSelf());
    RunSwitch();
    EXPECT_EQ(committedWhenBuilt, std::vector<bool>{true});
}

// The load waits 0.1 s of real time, even while paused, then the bar follows the load's progress
// and the panel goes in the frame the new scene arrives.
TEST_F(ScreenManagerTest, TheLoadingBarShowsTheProgressOfTheAsynchronousLoad)
{
    engine::Time::SetTimeScale(0.0f);
    game.screens->SwitchScene(1);
    const std::vector<FrameView> frames = RunSwitch();
    ASSERT_FALSE(frames.empty());
    const FrameView& last = frames.back();
    EXPECT_EQ(last.scene, "Level");
    EXPECT_FALSE(last.panelShown);
    EXPECT_EQ(last.fill, 0.0f);

    // Until the load begins the bar stays as authored (full); 0.1 s is six frames at 60 per second.
    std::size_t loadStart = 0;
    while (loadStart < frames.size() && frames[loadStart].fill == 1.0f)
        ++loadStart;
    EXPECT_GE(loadStart, 5u);
    EXPECT_LE(loadStart, 6u);
    // The load takes its four frames; the scene arrives, and the panel goes, in the last of them.
    ASSERT_EQ(frames.size(), loadStart + 4);
    for (std::size_t i = 0; i + 1 < frames.size(); ++i)
    {
        EXPECT_TRUE(frames[i].panelShown) << "frame " << i;
        EXPECT_EQ(frames[i].scene, "Untitled") << "frame " << i;
    }
    EXPECT_EQ(frames[loadStart].fill, 0.0f);
    EXPECT_GT(frames[loadStart + 1].fill, 0.0f);
    EXPECT_GT(frames[loadStart + 2].fill, frames[loadStart + 1].fill);
    EXPECT_LE(frames[loadStart + 2].fill, 0.9f);
}

TEST_F(ScreenManagerTest, ASwitchByNameAndARestartDoNotCommit)
{
    MakeProgress();
    game.screens->SwitchScene(std::string("Level"));
    RunSwitch();
    ASSERT_EQ(OpenScene(), "Level");

    ASSERT_TRUE(game.TapButton("Restart"));
    game.runner.Run(1);
    EXPECT_EQ(committedWhenBuilt, (std::vector<bool>{false, false})); // rebuilt, nothing committed
    EXPECT_FALSE(panel->ActiveSelf());                                // no loading panel either
    EXPECT_FALSE(SaveFileHolds("progress"));
}

TEST_F(ScreenManagerTest, AnUnknownSceneIsReportedAndThePanelDoesNotStay)
{
    engine::LogCapture log;
    game.screens->SwitchScene(std::string("Nowhere"));
    game.runner.RunSeconds(0.2);
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Nowhere\""), 2); // the engine's line and ours
    EXPECT_EQ(OpenScene(), "Untitled");
}

TEST_F(ScreenManagerTest, TheStoreSubscribesOnceHoweverOftenItIsEnabled)
{
    EXPECT_EQ(game.screens->OnBeforeSwitchScene.Count(), 1u);
    game.db->SetEnabled(false);
    game.db->SetEnabled(true);
    EXPECT_EQ(game.screens->OnBeforeSwitchScene.Count(), 1u);

    // A disabled store still commits before a switch.
    game.db->SetEnabled(false);
    MakeProgress();
    game.screens->SwitchScene(1);
    EXPECT_TRUE(SaveFileHolds("progress"));
}
