/*
 * Checks how HCController reads, advances and saves the level number, and how its navmesh variant
 * installs and removes mesh data. The fixture builds a host with a store and an event bus; each
 * test then makes a controller, usually seeds the store, and loads the scene "Game". The load
 * reads the stored number, so seeding has to come before it. Results are read from the store, the
 * save file, the event log and the captured error log.
 */
#include "flow/HCController.h"
#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/EventDelegateManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "engine/analytics/LocalSdks.h"
#include "engine/analytics/MemoryEventLog.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/save/SaveStore.h"
#include "flow/HCControllerWithNavmesh.h"
#include "support/ManagerHost.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <climits>

using namespace Tarvix::Tech;

namespace
{
class HCControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        world.AddSceneToBuild("Game", [](engine::Scene&) {});
        tests::ManagerHost builder(world, dir.Path());
        engine::SceneObject* bus = world.CreateObject("EventManager", &builder.Host()->GetSceneObject());
        bus->AddComponent<EventDelegateManager>();
        bus->AddComponent<EventManager>();
        // The event node must be in the list before Finish is called, as the host is completed
        // there and the store is taken from it.
        builder.Host()->m_ManagerTransforms.push_back(bus->Handle());
        db = builder.Finish()->GetManager<DBManager>();
    }

    // Gives the controller a game configuration and levelCount empty level configurations. The
    // settings are applied after the component is added but before a scene is loaded, which is
    // when they are first needed.
    template <class C>
    C* MakeController(int levelCount = 3)
    {
        auto* controller = world.CreateObject("Controller")->AddComponent<C>();
        controller->m_GameConfig = std::make_shared<Tarvix::Tech::GameConfig>();
        controller->m_ScenesToHandleLoad = {"Game"};
        controller->m_LevelsToLoopFrom = 1;
        for (int i = 0; i < levelCount; ++i)
            controller->m_LevelConfigs.push_back(std::make_shared<HCLevelConfig>());
        return controller;
    }

    // Writes the record straight into the store, bypassing the controller, so a test can plant
    // numbers the controller would not write itself.
    void StoreLevel(int number)
    {
        db->SetPayloadJson(HCController::PAYLOAD_KEY, nlohmann::json{{"CurrentLevelNumber", number}});
    }
    int StoredLevel() const
    {
        const nlohmann::json* stored = db->GetPayloadJson(HCController::PAYLOAD_KEY);
        // 0 means that nothing is stored; it cannot be mistaken for a real level, as numbers start
        // at 1.
        return stored ? stored->at("CurrentLevelNumber").get<int>() : 0;
    }

    void Load()
    {
        world.LoadScene("Game");
        runner.Run(1);
    }

    // "kind name" of every progression event, in order.
    std::vector<std::string> Progression()
    {
        std::vector<std::string> rows;
        for (const engine::EventRow& r : sdks.Log().Events())
            if (r.kind.rfind("progression_", 0) == 0)
                rows.push_back(r.kind + " " + r.name);
        return rows;
    }

    tests::TempDir dir;
    engine::LocalSdks sdks{std::make_unique<engine::MemoryEventLog>()};
    engine::World world;
    engine::HeadlessRunner runner{world};
    DBManager* db = nullptr;
};

// The top of the box is a 10 by 10 floor at y = 0. A failed build is reported with EXPECT, since
// ASSERT cannot be used in a function that returns a value, and gives null.
std::shared_ptr<engine::NavMeshData> Floor()
{
    engine::NavMeshGeometry geometry;
    geometry.AddBoxTop({-5, -1, -5}, {5, 0, 5});
    auto data = engine::NavMeshData::Build(geometry, engine::NavMeshBuildSettings{});
    EXPECT_TRUE(data) << data.Error();
    return data ? data.Value() : nullptr;
}
} // namespace

// With three levels looping from 1, number 4 plays the first configuration. The number is raised
// before the win is reported, so the events read start 4 and then complete 5.
TEST_F(HCControllerTest, WinningStoresAndReportsTheNextLevelsNumber)
{
    StoreLevel(4);
    HCController* controller = MakeController<HCController>();
    Load();
    EXPECT_EQ(controller->CurrentLevelNumber(), 4);
    EXPECT_EQ(controller->CurrentLevelConfig(), controller->m_LevelConfigs[0].get()); // 4 wraps onto 1 of 3
    controller->CompleteLevel(true, 0);

    EXPECT_EQ(StoredLevel(), 5);
    EXPECT_EQ(Progression(),
              (std::vector<std::string>{"progression_start Level-4", "progression_complete Level-5"}));
}

// A won level is on disk at once: a crash or a kill before the next focus loss no longer takes it back.
TEST_F(HCControllerTest, WinningCommitsTheSaveFileAtOnce)
{
    StoreLevel(4);
    HCController* controller = MakeController<HCController>();
    Load();
    controller->CompleteLevel(true, 0);
    // A separate store reads the file itself; asking db would only show what it holds in memory.
    engine::SaveStore onDisk;
    ASSERT_EQ(onDisk.Open(db->SavePath()).status, engine::StoreOpenStatus::Loaded);
    const nlohmann::json* stored = onDisk.GetJson(HCController::PAYLOAD_KEY);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->at("CurrentLevelNumber"), 5);
}

// Adding 1 to INT_MAX would overflow a signed int, so the number stays where it is. The second
// load shows that this value is also accepted when read back.
TEST_F(HCControllerTest, TheLastLevelNumberStaysTheLastInsteadOfWrapping)
{
    StoreLevel(INT_MAX);
    HCController* controller = MakeController<HCController>();
    Load();
    EXPECT_NE(controller->CurrentLevelConfig(), nullptr);
    controller->CompleteLevel(true, 0);
    EXPECT_EQ(controller->CurrentLevelNumber(), INT_MAX);
    EXPECT_EQ(StoredLevel(), INT_MAX);
    Load();
    EXPECT_NE(controller->CurrentLevelConfig(), nullptr);
}

// A stored number the game never writes once indexed before the level list on every start. It is
// refused like any unreadable payload: the file kept aside, an error logged, level 1 played.
TEST_F(HCControllerTest, AStoredLevelNumberOutOfRangeIsRefusedAndLevelOneIsPlayed)
{
    // The first three are below 1, the next two do not fit an int (2147483648 is INT_MAX + 1), and
    // the rest are not whole numbers: a fraction, a string, null and an array.
    const nlohmann::json badNumbers[] = {0,   -5,  INT_MIN, 2147483648LL,           99999999999LL,
                                         2.5, "3", nullptr, nlohmann::json::array()};
    for (const nlohmann::json& bad : badNumbers)
    {
        SCOPED_TRACE(bad.dump());
        // Each round starts with an empty directory, or copies set aside in earlier rounds would
        // be counted again below. The commit then writes a save file for this round before the bad
        // number is planted.
        std::filesystem::remove_all(dir.Path());
        std::filesystem::create_directories(dir.Path());
        ASSERT_TRUE(db->CommitDB().Ok());
        db->SetPayloadJson(HCController::PAYLOAD_KEY, nlohmann::json{{"CurrentLevelNumber", bad}});
        HCController* controller = MakeController<HCController>();
        engine::LogCapture log;
        Load();
        EXPECT_EQ(controller->CurrentLevelNumber(), 1);
        EXPECT_EQ(controller->CurrentLevelConfig(), controller->m_LevelConfigs[0].get());
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "CurrentLevelNumber"), 1);
        int kept = 0;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            kept += entry.path().filename().string().rfind("gameData.json.corrupt-", 0) == 0;
        // Exactly one copy per refusal; the name is compared by its prefix only, as what follows
        // can vary.
        EXPECT_EQ(kept, 1);
        EXPECT_TRUE(db->HasKey(DBManager::DUMMY_KEY));         // the rest of the save is kept
        world.DestroyImmediate(&controller->GetSceneObject()); // the next one is not a duplicate
    }
}

// The 7 passed in is not credited after a loss. The failure is reported under the number just
// played, 4, unlike a win, which reports the next one.
TEST_F(HCControllerTest, LosingReportsTheFailureOnlyAndKeepsTheStoredNumber)
{
    StoreLevel(4);
    HCController* controller = MakeController<HCController>();
    Load();
    controller->CompleteLevel(false, 7);

    EXPECT_EQ(controller->CurrentLevelNumber(), 4);
    EXPECT_EQ(controller->CurrencyCollectedInLevel(), 0);
    EXPECT_EQ(StoredLevel(), 4);
    EXPECT_EQ(Progression(),
              (std::vector<std::string>{"progression_start Level-4", "progression_fail Level-4"}));
}

TEST_F(HCControllerTest, AFreshInstallStartsAtLevelOne)
{
    HCController* controller = MakeController<HCController>();
    Load();
    EXPECT_EQ(controller->CurrentLevelNumber(), 1);
    // A configuration with nothing filled in still builds an object named "Level".
    EXPECT_NE(world.FindObjectByName("Level"), nullptr);
}

// Number 1 would fit the two levels, but a loop start of 5 is refused before anything is built.
TEST_F(HCControllerTest, ALoopStartPastTheListIsLoggedInsteadOfThrown)
{
    HCController* controller = MakeController<HCController>(2);
    controller->m_LevelsToLoopFrom = 5;
    engine::LogCapture log;
    Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "m_LevelsToLoopFrom = 5"), 1);
    EXPECT_EQ(world.FindObjectByName("Level"), nullptr);
}

TEST_F(HCControllerTest, TheNavmeshVariantReplacesTheInstalledMeshOnEveryLoadAndRemovesItWhenDestroyed)
{
    // Installed navmeshes are shared by the whole process, so leftovers of earlier tests must go
    // before the counts mean anything.
    engine::NavMesh::RemoveAllNavMeshData();
    auto* controller = MakeController<HCControllerWithNavmesh>();
    for (auto& config : controller->m_LevelConfigs)
        config->NavMeshData = Floor();
    engine::NavMesh::AddNavMeshData(Floor()); // left over from something else: cleared too
    Load();
    EXPECT_TRUE(controller->NavMeshDataInstance().Valid());
    EXPECT_EQ(engine::NavMesh::InstalledCount(), 1);
    Load();
    // Still one after the second load: the old instance is removed, not added to. Destroying the
    // controller then brings the count to 0.
    EXPECT_EQ(engine::NavMesh::InstalledCount(), 1);

    world.DestroyImmediate(&controller->GetSceneObject());
    EXPECT_EQ(engine::NavMesh::InstalledCount(), 0);
}

// The levels do carry navmesh data here, so the switch in the game configuration alone keeps it
// from being installed.
TEST_F(HCControllerTest, TheNavmeshVariantInstallsNothingWhenTheGameNeedsNoNavmesh)
{
    engine::NavMesh::RemoveAllNavMeshData();
    auto* controller = MakeController<HCControllerWithNavmesh>();
    controller->m_GameConfig->NeedNavmeshInLevelGeneration = false;
    for (auto& config : controller->m_LevelConfigs)
        config->NavMeshData = Floor();
    Load();
    EXPECT_FALSE(controller->NavMeshDataInstance().Valid());
    EXPECT_EQ(engine::NavMesh::InstalledCount(), 0);
}
