// The idle-arcade controller and its level configuration: the world number and its record, the
// zones built from the configuration with their chains, and their states across a restart.
#include "support/TestHost.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "idlearcade/world/IdleArcadeController.h"
#include "idlearcade/world/IdleArcadeLevelConfig.h"
#include "idlearcade/zones/DefaultZone.h"
#include "idlearcade/zones/ZoneManager.h"
#include "idlearcade/zones/ZoneUnlockUI.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

using namespace Tarvix::Tech;
using namespace Tarvix::Tech::IdleArcade;
using States = IZone::States;

namespace idle_controller_test
{

constexpr const char* WORLD_SCENE = "World";

// PlainZone only packages a recipe. The returned function runs later, when a level is built, so it
// captures price by value. The object it makes gets no id, default state or position here; those
// come from the ZoneDict entry that carries the template.
ObjectTemplate PlainZone(int price)
{
    return [price](engine::SceneObject* parent)
    {
        engine::SceneObject* root = parent->GetWorld().CreateObject("Zone", parent);
        auto* zone = root->AddComponent<DefaultZone>();
        auto* board = parent->GetWorld().CreateObject("Board", root)->AddComponent<ZoneUnlockUI>();
        board->BaseUnlockValue = price;
        zone->ZoneUnlockUI = engine::WeakOf(board);
        return root;
    };
}

// Z1 for sale; Z2, Z3, Z4 hidden; Z1 -> [Z2, Z3], Z2 -> [Z4].
std::shared_ptr<IdleArcadeLevelConfig> ChainedWorld(const std::string& name)
{
    auto config = std::make_shared<IdleArcadeLevelConfig>();
    config->m_Name = name;
    const std::map<std::string, States> defaults = {{"Z1", States::AVAILABLE_FOR_UNLOCK},
                                                    {"Z2", States::HIDDEN},
                                                    {"Z3", States::HIDDEN},
                                                    {"Z4", States::HIDDEN}};
    float x = 0.0f;
    // std::map walks its keys in order and x grows inside the initializer, so Z1 lands at x = 3,
    // Z2 at 6, Z3 at 9 and Z4 at 12. The first test relies on both the order and the 6.
    for (const auto& [id, state] : defaults)
        config->ZoneDict.Set(id, {state, PlainZone(40), {x += 3.0f, 0.0f, 0.0f}, {0.0f, 90.0f, 0.0f}});
    // CustomAddFunction appends a ruleset, so back() is the new one and has to be filled in before
    // the next call.
    config->CustomAddFunction();
    config->Rulesets.back().Source = "Z1";
    config->Rulesets.back().Destinations = {"Z2", "Z3"};
    config->CustomAddFunction();
    config->Rulesets.back().Source = "Z2";
    config->Rulesets.back().Destinations = {"Z4"};
    return config;
}

// One run of the game over a save directory. A second IdleGame on the same directory plays the
// part of a restart, which is why the restart tests put the first one in its own scope: it must be
// destroyed before the next one opens.
class IdleGame
{
public:
    // The constructor returns with a level already built: the host's setup callback configures the
    // controller, then the body loads the scene and runs one frame. A test can ask for zones at
    // once.
    explicit IdleGame(const std::filesystem::path& dir, bool preview = false)
        : host(dir,
               [&](tarvix_tests::TestHost& h)
               {
                   controller =
                       h.world.CreateObject("IdleArcadeController")->AddComponent<IdleArcadeController>();
                   controller->m_GameConfig = std::make_shared<GameConfig>();
                   controller->m_GameConfig->NeedSplinesInLevelGeneration = false;
                   controller->m_GameConfig->NeedNavmeshInLevelGeneration = false;
                   controller->m_ScenesToHandleLoad = {WORLD_SCENE};
                   controller->m_LevelsToLoopFrom = 1;
                   // World number 1 uses the first config and number 2 the second. Both hold the
                   // same zone ids, so a test can tell whether one world's record shows up in the
                   // other.
                   controller->m_LevelConfigs = {ChainedWorld("One"), ChainedWorld("Two")};
                   for (const auto& config : controller->m_LevelConfigs)
                       config->m_IsEditorPreview = preview;
               })
    {
        host.world.AddSceneToBuild("Splash", [](engine::Scene&) {});
        host.world.AddSceneToBuild(WORLD_SCENE, [](engine::Scene&) {});
        // World is the scene named in m_ScenesToHandleLoad, so this is the load the controller
        // answers by building its level. Splash is registered but not loaded here.
        host.world.LoadScene(WORLD_SCENE);
        host.runner.Run(1);
    }

    // Searches the current level's manager on each call, skips handles whose zone is gone and
    // throws out_of_range for an unknown id. Look a zone up again after a level change, since the
    // manager then belongs to another config.
    IZone& Zone(const std::string& id)
    {
        for (const engine::Weak<IZone>& zone : Manager().AllZones)
            if (zone && zone->UniqueZoneId == id)
                return *zone.Get();
        throw std::out_of_range(id);
    }
    // Empty while the zone has not been started, as in an editor preview.
    std::optional<States> StateOf(const std::string& id) { return Zone(id).CurrentZoneState(); }
    ZoneManager& Manager() { return *controller->CurrentLevelConfig()->BuiltZoneManager(); }
    // The frames must come before the commit: committing right after a change would be too early
    // for the zone record to be included.
    void Save()
    {
        host.runner.Run(12); // the zone record is written 0.1 s after a change
        ASSERT_TRUE(host.db->CommitDB());
    }

    // Must stay declared above host. The callback run by host's constructor sets this pointer, and
    // a nullptr initializer running after it would wipe it.
    IdleArcadeController* controller = nullptr;
    tarvix_tests::TestHost host;
};

TEST(IdleArcadeControllerTest, FirstStartBuildsWorldOneWithItsZonesPlacedUnderTheManager)
{
    tests::TempDir dir;
    IdleGame game(dir.Path());
    EXPECT_EQ(game.controller->CurrentLevelNumber(), 1);
    EXPECT_EQ(game.controller->CurrentLevelConfig()->m_Name, "One");
    EXPECT_EQ(game.host.host->Controller(), game.controller);
    ZoneManager& manager = game.Manager();
    EXPECT_EQ(manager.GetSceneObject().Name(), "ZoneManager");
    EXPECT_EQ(manager.GetTransform().Parent()->Owner().Name(), HCLevelConfig::LEVEL_OBJECT_NAME);
    ASSERT_EQ(manager.AllZones.size(), 4u);
    EXPECT_EQ(manager.AllZones[0]->UniqueZoneId, "Z1"); // in the dictionary's order
    EXPECT_NEAR(game.Zone("Z2").GetTransform().Position().x, 6.0f, 1e-5f);
    EXPECT_NEAR(game.Zone("Z2").GetTransform().LocalEulerAngles().y, 90.0f, 0.05f);
    EXPECT_EQ(game.StateOf("Z1"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(game.StateOf("Z4"), States::HIDDEN);
}

TEST(IdleArcadeControllerTest, UnlockingAZonePutsItsChainedZonesOnSale)
{
    tests::TempDir dir;
    IdleGame game(dir.Path());
    game.Zone("Z1").MarkUnlock();
    // No frame runs between MarkUnlock and these checks, so the chain acts within the call. Z4
    // stays hidden because it hangs on Z2, not on Z1.
    EXPECT_EQ(game.StateOf("Z2"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(game.StateOf("Z3"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(game.StateOf("Z4"), States::HIDDEN);
    // The unlocked zone itself needs a frame to settle into AVAILABLE.
    game.host.runner.Run(1);
    EXPECT_EQ(game.StateOf("Z1"), States::AVAILABLE);
    game.Zone("Z2").MarkUnlock();
    EXPECT_EQ(game.StateOf("Z4"), States::AVAILABLE_FOR_UNLOCK);
}

TEST(IdleArcadeControllerTest, ARestartRestoresEveryZoneAndTheWorld)
{
    tests::TempDir dir;
    {
        IdleGame game(dir.Path());
        game.Zone("Z1").MarkUnlock();
        game.Save();
    }
    IdleGame again(dir.Path());
    EXPECT_EQ(again.StateOf("Z1"), States::AVAILABLE);
    EXPECT_EQ(again.StateOf("Z2"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(again.StateOf("Z3"), States::AVAILABLE_FOR_UNLOCK);
    EXPECT_EQ(again.StateOf("Z4"), States::HIDDEN);
}

TEST(IdleArcadeControllerTest, CompletingAWorldMovesOnEvenWhenNotWonAndWorldsKeepTheirOwnZones)
{
    tests::TempDir dir;
    {
        IdleGame game(dir.Path());
        game.Zone("Z1").MarkUnlock();
        game.controller->CompleteLevel(false, 50);
        EXPECT_EQ(game.controller->CurrentLevelNumber(), 2);
        EXPECT_EQ(game.controller->CurrencyCollectedInLevel(), 50);
        game.Save();
    }
    IdleGame again(dir.Path());
    EXPECT_EQ(again.controller->CurrentLevelNumber(), 2);
    EXPECT_EQ(again.controller->CurrentLevelConfig()->m_Name, "Two");
    EXPECT_EQ(again.StateOf("Z1"), States::AVAILABLE_FOR_UNLOCK); // world 2's record is its own
    EXPECT_EQ(again.StateOf("Z2"), States::HIDDEN);
}

TEST(IdleArcadeControllerTest, PreviousWorldStopsAtOneAndNextReloadsTheNextWorld)
{
    tests::TempDir dir;
    IdleGame game(dir.Path());
    // World 1 has nothing before it, so the number must hold. The 60 frames leave time for a
    // reload to finish before the check.
    game.controller->GoToPreviousLevel();
    game.host.runner.Run(60);
    EXPECT_EQ(game.controller->CurrentLevelNumber(), 1);
    game.controller->GoToNextLevel();
    game.host.runner.Run(60);
    EXPECT_EQ(game.controller->CurrentLevelNumber(), 2);
    EXPECT_EQ(game.controller->CurrentLevelConfig()->m_Name, "Two");
    // Reads the payload the db holds now, without a commit. A missing record gives a null pointer,
    // so the check has to come before the dereference.
    const nlohmann::json* stored = game.host.db->GetPayloadJson(IdleArcadeController::KEY_IDLE_WORLD_PAYLOAD);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->at("CurrentLevelNumber"), 2);
}

TEST(IdleArcadeControllerTest, AnEditorPreviewBuildsZonesAndChainsButLeavesThemUnstarted)
{
    tests::TempDir dir;
    IdleGame game(dir.Path(), true);
    ASSERT_EQ(game.Manager().AllZones.size(), 4u);
    EXPECT_FALSE(game.StateOf("Z1").has_value());
    // The build links the chains, not the start of the zones, so ChainedZones is filled although
    // no zone has a state.
    EXPECT_EQ(game.Zone("Z1").ChainedZones.size(), 2u);
    EXPECT_EQ(game.Zone("Z2").ChainedZones.front().Get(), &game.Zone("Z4"));
}

TEST(IdleArcadeControllerTest, AuthoringAidsAddZonesUnderNumberedKeys)
{
    IdleArcadeLevelConfig config;
    // Each drop takes the next number, Z1 and then Z2. A call uses up the dropped template, so the
    // third one finds none and the size stays 2.
    config.DragAndDropZone = PlainZone(1);
    config.OnDragAndDrop();
    config.DragAndDropZone = PlainZone(2);
    config.OnDragAndDrop();
    config.OnDragAndDrop(); // nothing dropped
    ASSERT_EQ(config.ZoneDict.size(), 2u);
    EXPECT_EQ(config.ZoneDict.Entries()[1].first, "Z2");
    EXPECT_EQ(config.ZoneDict.Entries()[1].second.DefaultState, States::AVAILABLE_FOR_UNLOCK);
    config.CustomAddFunction();
    EXPECT_EQ(config.Rulesets.back().blueprintLevelSO, &config);
}

} // namespace idle_controller_test
