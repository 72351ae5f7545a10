/*
 * Tests the objects that own managers: the persistent TarvixSDK host, the per-scene
 * BaseGameManager, and the scene singletons. Test managers write each call into g_Calls, so the
 * order of Init and the engine hooks can be compared as one list. BuildHost creates a host with
 * two managers inside a spawn batch, and waking that host is what sets the managers up. The
 * remaining tests cover adding managers by name, finding types by name, and the module
 * configurations with their bindings.
 */
#include "Modules/SDK-Module/AssemblyHelpers.h"
#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/EventDelegateManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/ModuleConfigs.h"
#include "Modules/SDK-Module/RegisterType.h"
#include "Modules/SDK-Module/SerializedSingletonMB.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/SDK-Module/TarvixTypes.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

using namespace Tarvix::Tech;

namespace
{
// Shared by all the managers below and emptied in SetUp; a test that looks only at later calls
// clears it again itself.
std::vector<std::string> g_Calls;

struct FirstManager : engine::Component, ITarvixManager
{
    void Init() override { g_Calls.push_back("First.Init"); }
    void Awake() override { g_Calls.push_back("First.Awake"); }
    void OnEnable() override { g_Calls.push_back("First.OnEnable"); }
};

// Overrides only Init, so the hook entries in the expected lists come from FirstManager alone.
struct SecondManager : engine::Component, ITarvixManager
{
    void Init() override
    {
        // The table is complete before the first Init.
        const bool seesFirst = TarvixSDK::Instance()->HasManager<FirstManager>();
        g_Calls.push_back(std::string("Second.Init sees First=") + (seesFirst ? "yes" : "no"));
    }
};

// Never added to a host. Asking for it while its base SecondManager is present shows that lookup
// does not match by inheritance.
struct DerivedManager : SecondManager
{
};

// Uses the IManager interface, whose OnAwake is called by the per-scene host.
struct SceneLevelManager : engine::Component, IManager
{
    void OnAwake() override { g_Calls.push_back("Scene.OnAwake"); }
    void OnEnable() override { g_Calls.push_back("Scene.OnEnable"); }
};

struct CountingGameManager : BaseGameManager
{
protected:
    void OnAwake() override { g_Calls.push_back("GameManager.OnAwake"); }
};

// Two separate singleton types, so a search for one must not count objects of the other.
struct Switcher : SingletonMB<Switcher>
{
};
struct SerializedSwitcher : SerializedSingletonMB<SerializedSwitcher>
{
};

// Builds the persistent host the way a scene builder does: fields first, then wake.
TarvixSDK* BuildHost(engine::World& world, bool initOnAwake = true)
{
    // Objects wake when the batch is destroyed at the return. By then the configuration and the
    // manager list are filled in, which Init on wake needs.
    engine::World::SpawnBatch batch(world);
    engine::SceneObject* hostObject = world.CreateObject("TarvixSDK");
    auto* host = hostObject->AddComponent<TarvixSDK>();
    host->m_InitOnAwake = initOnAwake;
    host->m_TarvixSDKConfiguration = std::make_shared<TarvixSDKModuleConfig>();
    // The order of this list is the order of Init, so First has to come before Second.
    for (const char* name : {"First", "Second"})
    {
        engine::SceneObject* child = world.CreateObject(name, hostObject);
        if (std::string(name) == "First")
            child->AddComponent<FirstManager>();
        else
            child->AddComponent<SecondManager>();
        host->m_ManagerTransforms.push_back(child->Handle());
    }
    return host;
}

class HostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_Calls.clear();
        RegisterSdkTypes();
        // The type registry outlives each test, while the fixture is built anew every time; the
        // flag registers the test types just once per process.
        static bool registered = false;
        if (!registered)
        {
            RegisterType<FirstManager>(TypeRegistry::Instance(), "Game");
            RegisterType<SceneLevelManager>(TypeRegistry::Instance(), "Game");
            registered = true;
        }
    }
    engine::World world;
    engine::HeadlessRunner runner{world};
};
} // namespace

TEST_F(HostTest, InitRunsInListOrderBeforeTheManagersOwnHooksAndLookupsAreExactType)
{
    TarvixSDK* host = BuildHost(world);
    // The host wakes first and runs Init on both managers. The engine's own Awake and OnEnable
    // reach First only after that, so a manager can rely on Init having run.
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"First.Init", "Second.Init sees First=yes", "First.Awake",
                                                 "First.OnEnable"}));
    EXPECT_EQ(TarvixSDK::Instance(), host);
    EXPECT_NE(host->GetManager<SecondManager>(), nullptr);
    EXPECT_EQ(host->GetManager<DerivedManager>(), nullptr);
    EXPECT_EQ(host->GetManager<EventManager>(), nullptr); // absent: null, never an error
    EventManager* bus = nullptr;
    EXPECT_FALSE(host->TryGetManager(bus));
    EXPECT_FALSE(host->HasManager<EventManager>());
    EXPECT_EQ(host->GetSceneObject().GetScene(), &world.PersistentScene());
}

TEST_F(HostTest, SetupRunsOnceAndADuplicateHostRemovesItself)
{
    TarvixSDK* first = BuildHost(world);
    g_Calls.clear();
    // Waking has already done the setup, so this second call must leave the managers alone.
    first->Setup();
    EXPECT_TRUE(g_Calls.empty());

    TarvixSDK* second = BuildHost(world); // as a reload of the first scene would bring back
    // The duplicate is destroyed later, which would leave the raw pointer dangling; the weak
    // handle turns empty instead and can still be tested.
    engine::Weak<TarvixSDK> secondHandle = engine::WeakOf(second);
    EXPECT_TRUE(g_Calls.empty()); // neither Init nor the duplicate's managers' hooks ran
    // The removal is complete only after a frame, so the handle is checked once one has run.
    runner.Run(1);
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(TarvixSDK::Instance(), first);
    EXPECT_EQ(first->OrderedManagers().size(), 2u);
}

TEST_F(HostTest, InstanceIsCreatedOnDemandAndSurvivesSceneLoads)
{
    world.AddSceneToBuild("A", [](engine::Scene&) {});
    // There is no host in this world yet, so the call has to create one, and in a place where
    // loading a scene does not destroy it.
    TarvixSDK* host = TarvixSDK::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetSceneObject().Name(), "TarvixSDK");
    world.LoadScene(0);
    runner.Run(1);
    EXPECT_EQ(TarvixSDK::Instance(), host);
}

TEST_F(HostTest, RefreshSkipsInactiveChildrenAndAddManagerIsIdempotent)
{
    // Built without setup on wake, as this test is about editing the manager list and not about
    // Init.
    TarvixSDK* host = BuildHost(world, false);
    // Child 1 is Second, so the refreshed list keeps First alone.
    host->GetTransform().GetChild(1)->Owner().SetActive(false);
    host->RefreshManagersList();
    ASSERT_EQ(host->m_ManagerTransforms.size(), 1u);
    EXPECT_EQ(host->m_ManagerTransforms[0]->Name(), "First");

    host->ManagerToAdd = "Tarvix.Tech.EventManager";
    // The first call adds a child object and a list entry; the second finds that manager present
    // and adds nothing. That leaves 3 children, with the inactive Second among them, but only 2
    // list entries.
    host->AddManager();
    host->AddManager();
    ASSERT_EQ(host->GetTransform().ChildCount(), 3);
    engine::SceneObject& added = host->GetTransform().GetChild(2)->Owner();
    EXPECT_EQ(added.Name(), "EventManager");
    // The event bus needs its delegate manager on the same object, so adding the one brings the
    // other.
    EXPECT_NE(added.GetComponent<EventDelegateManager>(), nullptr);
    EXPECT_EQ(host->m_ManagerTransforms.size(), 2u);

    engine::LogCapture log;
    host->ManagerToAdd = "Tarvix.Tech.NoSuchManager";
    host->AddManager();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "NoSuchManager"), 1);
}

TEST_F(HostTest, ASecondHostIsRefusedByTheModuleConfiguration)
{
    TarvixSDKModuleConfig config;
    config.AddTarvixManagerObjectToScene();
    // Capturing starts after the first host was added, so the single error belongs to the refused
    // second attempt.
    engine::LogCapture log;
    config.AddTarvixManagerObjectToScene();
    EXPECT_EQ(world.FindObjectsOfType<TarvixSDK>(true).size(), 1u);
    EXPECT_EQ(
        log.Count(engine::LogLevel::Error, "We already have the SDK manager on the scene! -> TarvixSDK"), 1);
}

TEST_F(HostTest, PerSceneHostWakesItsManagersBeforeTheirEnableHooks)
{
    {
        engine::World::SpawnBatch batch(world);
        engine::SceneObject* hostObject = world.CreateObject("GameManager");
        auto* host = hostObject->AddComponent<CountingGameManager>();
        engine::SceneObject* child = world.CreateObject("Level", hostObject);
        child->AddComponent<SceneLevelManager>();
        host->m_ManagerTransforms.push_back(child->Handle());
    }
    EXPECT_EQ(g_Calls, (std::vector<std::string>{"GameManager.OnAwake", "Scene.OnAwake", "Scene.OnEnable"}));
    // The instance is kept under the base type, so the cast is needed to name the test's own
    // class. It is valid because this test made the only such host in the world.
    auto* host = static_cast<CountingGameManager*>(BaseGameManager::Instance());
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->GetManager<SceneLevelManager>(), nullptr);
    // The SDK's own scene-level managers; the test's ones are registered under "Game".
    EXPECT_EQ(host->GetFilteredTypeList(), std::vector<std::string>{"Tarvix.Tech.LevelManager"});
}

TEST_F(HostTest, SceneSingletonWarnsOnDuplicatesAndNeverCreates)
{
    // Unlike the SDK host, this singleton only searches. The object count of 0 shows that nothing
    // was made for the failed lookup.
    EXPECT_EQ(Switcher::Instance(), nullptr);
    EXPECT_EQ(world.ActiveScene()->ObjectCount(), 0u);
    auto* a = world.CreateObject("A")->AddComponent<Switcher>();
    world.CreateObject("B")->AddComponent<Switcher>();
    world.CreateObject("C")->AddComponent<SerializedSwitcher>();
    engine::LogCapture log;
    EXPECT_EQ(Switcher::Instance(), a);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        "There is more than one manager of this type in this scene : Switcher"),
              1);
    EXPECT_EQ(Switcher::Instance(), a); // cached: no second search, no second warning
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_NE(SerializedSwitcher::Instance(), nullptr);
    // Acts on the cached instance, so it is A that is switched off.
    Switcher::SetActive(false);
    EXPECT_FALSE(a->GetSceneObject().ActiveSelf());
    // Destroying A must also clear the cached pointer, or the next call would return a dead
    // object.
    world.DestroyImmediate(&a->GetSceneObject());
    EXPECT_NE(Switcher::Instance(), nullptr); // searched again, found B
}

TEST(AssemblyHelpersTest, ResolvesFullNamesAcrossModules)
{
    RegisterSdkTypes();
    struct Case
    {
        const char* name;
        bool found;
    };
    // Names are accepted with dots or with double colons. Unknown and empty names give null
    // instead of an error.
    for (const Case& c : {Case{"Tarvix.Tech.TarvixSDK", true}, Case{"Tarvix::Tech::EventManager", true},
                          Case{"Tarvix.Tech.Missing", false}, Case{"", false}, Case{"Nope.Thing", false}})
        EXPECT_EQ(AssemblyHelpers::GetType(c.name) != nullptr, c.found) << c.name;
    // Works on a host that belongs to no world, since the list comes from the registered types.
    // The host's own type is left out of it, so a host cannot be offered as its own manager.
    const auto list = TarvixSDK().GetFilteredTypeList();
    EXPECT_NE(std::find(list.begin(), list.end(), "Tarvix.Tech.EventManager"), list.end());
    EXPECT_EQ(std::find(list.begin(), list.end(), "Tarvix.Tech.TarvixSDK"), list.end());
}

TEST(ModuleConfigTest, BindingListsAndUnimplementedSetup)
{
    TarvixSDKModuleConfig sdk;
    const auto bindings = sdk.Bindings();
    ASSERT_EQ(bindings.size(), 4u);
    EXPECT_EQ(bindings[2].Name, "Events");
    EXPECT_EQ(bindings[2].Values, (std::vector<std::string>{"OnGameStart", "OnGameEnd"}));
    EXPECT_EQ(bindings[3].Name, "TimeConfig");
    // The SDK module has a working Setup, while the UI and currency modules throw to say that
    // theirs is not implemented.
    EXPECT_NO_THROW(sdk.Setup());
    UIModuleConfig ui;
    EXPECT_EQ(ui.Bindings()[0].Values.size(), 4u);
    EXPECT_THROW(ui.Setup(), NotImplementedError);
    EXPECT_THROW(CurrencyModuleConfig().Setup(), NotImplementedError);
    EXPECT_EQ(NameOf(Bindings::Events::OnPlayerWon), "OnPlayerWon");
    // Fixes the number itself: layers are plain integers in the engine, so reordering the enum
    // would move objects to other layers.
    EXPECT_EQ(static_cast<int>(Bindings::Layers::Obstacle), 18);
    EXPECT_EQ(BindingFromName<Bindings::Currency>("Star"), Bindings::Currency::Star);
}

TEST_F(HostTest, AddAllNecessaryManagersBuildsTheSevenInOrderOnce)
{
    engine::SceneObject* hostObject = world.CreateObject("TarvixSDK");
    auto* host = hostObject->AddComponent<TarvixSDK>();
    host->m_TarvixSDKConfiguration = std::make_shared<TarvixSDKModuleConfig>();
    // The second call must find all seven in place. Names are read from the children and the list
    // is counted separately, so a repeat that doubled either one would fail the test.
    host->AddAllNecessaryManagers();
    host->AddAllNecessaryManagers();
    std::vector<std::string> names;
    for (engine::Transform* child : hostObject->GetTransform().Children())
        names.push_back(child->Owner().Name());
    // Since Init follows the list, this order also decides which manager is ready first, with
    // DBManager ahead of the others.
    EXPECT_EQ(names, (std::vector<std::string>{"DBManager", "UIManager", "EventManager", "CurrencyManager",
                                               "SettingsManager", "HapticManager", "ParticleManager"}));
    EXPECT_EQ(host->m_ManagerTransforms.size(), 7u);
}
