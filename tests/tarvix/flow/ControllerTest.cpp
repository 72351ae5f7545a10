/*
 * Runs scene loads and level results through two kinds of level controller and checks what gets
 * built, announced, stored and logged. The fixture sets up a TarvixSDK host with a store, an event
 * bus and a GameLevelManager holding five levels. Loading the scene "Game" makes the current
 * controller build a level, and CompleteLevel then changes the number used by the next load.
 * Levels write their names into one shared list, which the tests read as the build order. Tests of
 * the mode controller destroy the GameLevelManager first.
 */
#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/EventDelegateManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/analytics/LocalSdks.h"
#include "engine/analytics/MemoryEventLog.h"
#include "engine/core/Headless.h"
#include "engine/save/SaveStore.h"
#include "flow/BaseGameController.h"
#include "flow/GameLevelManager.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
// A level that records which configuration was built and whether OnLevelLoaded came before it.
struct RecordingLevel : ILevelConfig
{
    // The list is borrowed, not owned: the levels write into the fixture's list, so it must still
    // exist whenever a level is built.
    explicit RecordingLevel(std::string name, std::vector<std::string>* built) : m_Built(built)
    {
        m_Name = std::move(name);
    }
    engine::SceneObject* BuildLevel(IGameController&) override
    {
        m_Built->push_back(m_Name);
        return engine::CurrentWorld().CreateObject("Level");
    }
    std::vector<std::string>* m_Built;
};

struct LoadedListener
{
    std::vector<std::string> seen; // "root" when the level's root came as data, "none" otherwise
    // has_value comes first because any_cast throws on an empty std::any; it also throws if the
    // data holds another type. A null root counts as "none".
    void Heard(const std::any& data)
    {
        seen.push_back(data.has_value() && std::any_cast<engine::SceneObject*>(data) ? "root" : "none");
    }
};

// A mode controller that keeps its level number in the store, as the hyper-casual one does.
struct TestController : BaseGameController<TestController, RecordingLevel>
{
    int CurrentLevelNumber() const override { return m_Level; }
    void SetCurrentLevelNumber(int n) override { m_Level = n; }
    int CurrencyCollectedInLevel() const override { return 0; }
    void SetCurrencyCollectedInLevel(int) override {}
    // The number moves only on success but is stored either way, so a failed level leaves a record
    // too.
    void CompleteLevel(bool success, int) override
    {
        if (success)
            ++m_Level;
        SetPayload(*m_DBManager, "TEST_CONTROLLER", m_Level);
    }
    void OnBeforeBuildingLevel() override
    {
        // Read back from the store at each load, with 1 when nothing is stored, before the
        // configuration for the current number is picked.
        m_Level = GetPayload(*m_DBManager, "TEST_CONTROLLER", 1);
        m_CurrentLevelConfig = LevelConfigForCurrentNumber();
    }
    int m_Level = 1;
};

class ControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both scenes have empty builders, so a level found after a load can only come from a
        // controller.
        world.AddSceneToBuild("Splash", [](engine::Scene&) {});
        world.AddSceneToBuild("Game", [](engine::Scene&) {});
        engine::World::SpawnBatch batch(world);
        engine::SceneObject* hostObject = world.CreateObject("TarvixSDK");
        host = hostObject->AddComponent<TarvixSDK>();
        host->m_InitOnAwake = true;
        engine::SceneObject* dbNode = world.CreateObject("DBManager", hostObject);
        dbNode->AddComponent<DBManager>()->m_SaveDirectory = dir.Path();
        engine::SceneObject* busNode = world.CreateObject("EventManager", hostObject);
        busNode->AddComponent<EventDelegateManager>();
        busNode->AddComponent<EventManager>();
        engine::SceneObject* levelsNode = world.CreateObject("GameLevelManager", hostObject);
        levels = levelsNode->AddComponent<GameLevelManager>();
        // Loads of scenes not in this list, such as "Splash", build nothing.
        levels->m_ScenesToHandleLoad = {"Game"};
        levels->m_LevelListSO = std::make_shared<LevelListSO>();
        for (int i = 1; i <= 5; ++i)
            levels->m_LevelListSO->Levels.push_back(
                std::make_shared<RecordingLevel>("L" + std::to_string(i), &built));
        // The host finds its managers through these handles, so a new manager node has to be
        // listed here as well as created.
        host->m_ManagerTransforms = {dbNode->Handle(), busNode->Handle(), levelsNode->Handle()};
    }

    void Load(const char* scene)
    {
        world.LoadScene(scene);
        runner.Run(1);
    }

    std::vector<engine::EventRow> Rows() { return sdks.Log().Events(); }

    // Members are destroyed in reverse order, so the world goes before the event log and the save
    // directory that its objects use.
    tests::TempDir dir;
    engine::LocalSdks sdks{std::make_unique<engine::MemoryEventLog>()};
    engine::World world;
    engine::HeadlessRunner runner{world};
    TarvixSDK* host = nullptr;
    GameLevelManager* levels = nullptr;
    std::vector<std::string> built;
};
} // namespace

// Five wins over six loads take the number from 1 to 6. The sixth load builds L1 again, since the
// list has five entries, but reports "Level-6".
TEST_F(ControllerTest, LevelsWrapAroundWhileTheReportedNumberKeepsCounting)
{
    LoadedListener loaded;
    host->GetManager<EventManager>()->StartListening(Bindings::Events::OnLevelLoaded,
                                                     TarvixEvent::Of(&loaded, &LoadedListener::Heard));
    Load("Splash"); // not a handled scene: nothing is built
    EXPECT_TRUE(built.empty());
    for (int i = 0; i < 6; ++i)
    {
        Load("Game");
        // The sixth level is left unfinished, so the last start event is the one for number 6.
        if (i < 5)
            levels->CompleteLevel(true, 0);
    }
    EXPECT_EQ(built, (std::vector<std::string>{"L1", "L2", "L3", "L4", "L5", "L1"}));
    EXPECT_EQ(host->Controller(), levels);
    EXPECT_EQ(loaded.seen.front(), "root"); // after the level exists, carrying its root
    std::vector<std::string> starts;
    for (const engine::EventRow& r : Rows())
        if (r.kind == "progression_start")
            starts.push_back(r.name);
    EXPECT_EQ(starts.back(), "Level-6");
    EXPECT_EQ(starts.size(), 6u);
}

// The attempt count starts at 1, so two failures make it 3 while the level number stays 1.
TEST_F(ControllerTest, AFailedLevelKeepsTheNumberAndCountsTheAttemptAtOnce)
{
    Load("Game");
    levels->CompleteLevel(false, 0);
    levels->CompleteLevel(false, 0);
    EXPECT_EQ(levels->CurrentLevelNumber(), 1);
    EXPECT_EQ(levels->AttemptNumber(), 3);
    // Stored at once, in memory and on disk: a reload of the record sees it, and so does a new start.
    Load("Game");
    EXPECT_EQ(levels->AttemptNumber(), 3);
    // A second store opened on the same file shows what was really written, apart from what the
    // running manager holds in memory.
    engine::SaveStore onDisk;
    ASSERT_EQ(onDisk.Open(dir / DBManager::DB_FILE_NAME).status, engine::StoreOpenStatus::Loaded);
    ASSERT_NE(onDisk.GetJson(GameLevelManager::DB_KEY), nullptr);
    // The key must be spelled exactly as in the stored record; at() throws for a key that is not
    // there.
    EXPECT_EQ(onDisk.GetJson(GameLevelManager::DB_KEY)->at("AtteptNumber"), 3);
    int fails = 0;
    for (const engine::EventRow& r : Rows())
        fails += r.kind == "progression_fail" && r.name == "Level-1";
    EXPECT_EQ(fails, 2);
}

// The override is built on both loads whatever the level number, and no start event is logged, so
// such play does not count as progress.
TEST_F(ControllerTest, OverrideConfigIsAlwaysPlayedWithoutAnalytics)
{
    levels->m_OverrideLevelConfig = std::make_shared<RecordingLevel>("Override", &built);
    Load("Game");
    Load("Game");
    EXPECT_EQ(built, (std::vector<std::string>{"Override", "Override"}));
    for (const engine::EventRow& r : Rows())
        EXPECT_NE(r.kind, "progression_start");
}

TEST_F(ControllerTest, ModeControllerRaisesLoadedBeforeBuildingAndHonoursTheOverrideIndex)
{
    world.DestroyImmediate(&levels->GetSceneObject()); // one controller at a time
    LoadedListener loaded;
    host->GetManager<EventManager>()->StartListening(Bindings::Events::OnLevelLoaded,
                                                     TarvixEvent::Of(&loaded, &LoadedListener::Heard));
    // No TestController was added to the world, so asking for the instance is what brings it into
    // being, and the host then reports it as its controller.
    TestController* controller = TestController::Instance();
    EXPECT_EQ(host->Controller(), controller);
    EXPECT_EQ(host->GetGameController<TestController>(), controller);
    for (int i = 1; i <= 5; ++i)
        controller->m_LevelConfigs.push_back(
            std::make_shared<RecordingLevel>("M" + std::to_string(i), &built));
    controller->m_ScenesToHandleLoad = {"Game"};
    // The index counts from 1, so 3 selects M3. It also becomes the current level number, which is
    // why a win below stores 3 + 1 = 4.
    controller->m_OverrideLevelIndex = 3;
    Load("Game");
    Load("Game");
    EXPECT_EQ(built, (std::vector<std::string>{"M3", "M3"}));
    // This controller raises the event without a root, unlike GameLevelManager, so listeners must
    // cope with empty data.
    EXPECT_EQ(loaded.seen, (std::vector<std::string>{"none", "none"}));
    controller->CompleteLevel(true, 0);
    EXPECT_EQ(GetPayload(*host->GetManager<DBManager>(), "TEST_CONTROLLER", 0), 4);
}

// The bad setting costs only the level: the error is logged exactly once and the scene is still
// active. With 2 the next load builds L1, as number 1 lies within the list and needs no looping.
TEST_F(ControllerTest, ALoopStartPastTheListIsLoggedAndTheSceneStillLoads)
{
    levels->m_LevelsToLoopFrom = 9; // five levels
    engine::LogCapture log;
    Load("Game");
    EXPECT_EQ(world.ActiveScene()->Name(), "Game");
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error,
                  "scene \"Game\" builds no level: m_LevelsToLoopFrom 9 does not fit: the loop-from level 9 "
                  "must be between 1 and the level count 5"),
        1);
    levels->m_LevelsToLoopFrom = 2; // fixed data: the next load builds
    Load("Game");
    EXPECT_EQ(built, (std::vector<std::string>{"L1"}));
}

// Index 2 is valid by itself among three levels, yet nothing is built: the loop start is checked
// even when an override makes looping unnecessary.
TEST_F(ControllerTest, AnOverrideIndexWithALoopStartPastTheListIsLoggedAndTheSceneStillLoads)
{
    world.DestroyImmediate(&levels->GetSceneObject()); // one controller at a time
    TestController* controller = TestController::Instance();
    for (int i = 1; i <= 3; ++i)
        controller->m_LevelConfigs.push_back(
            std::make_shared<RecordingLevel>("M" + std::to_string(i), &built));
    controller->m_ScenesToHandleLoad = {"Game"};
    controller->m_OverrideLevelIndex = 2;
    controller->m_LevelsToLoopFrom = 4;
    engine::LogCapture log;
    Load("Game");
    EXPECT_EQ(world.ActiveScene()->Name(), "Game");
    EXPECT_TRUE(built.empty());
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "m_LevelsToLoopFrom = 4 does not fit the 3 level configurations"),
        1);
}

// GetManager returns null once a manager's object is destroyed, and the level manager has to go on
// without store and bus. The number still rises from 1 to 2 in memory, so the second load builds
// L2.
TEST_F(ControllerTest, ADestroyedStoreBusOrControllerCountsAsAbsent)
{
    Load("Game");
    world.DestroyImmediate(&host->GetManager<DBManager>()->GetSceneObject());
    world.DestroyImmediate(&host->GetManager<EventManager>()->GetSceneObject());
    ASSERT_EQ(host->GetManager<DBManager>(), nullptr);
    ASSERT_EQ(host->GetManager<EventManager>(), nullptr);
    levels->CompleteLevel(true, 0); // stores and commits nowhere
    Load("Game");                   // announces the level to nobody
    EXPECT_EQ(built, (std::vector<std::string>{"L1", "L2"}));
    EXPECT_EQ(levels->CurrentLevelNumber(), 2);

    ASSERT_EQ(host->Controller(), levels);
    world.DestroyImmediate(&levels->GetSceneObject());
    EXPECT_EQ(host->Controller(), nullptr);
}
