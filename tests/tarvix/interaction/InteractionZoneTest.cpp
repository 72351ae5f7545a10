/*
 * Runs interaction zones against real colliders and checks when they begin, stay in progress, end
 * and start again. A zone's brain senses the host, by overlap or by ray, the interactables report
 * completion through an event, and an optional exit handler decides whether enough have reported.
 * The interaction system announces activation and deactivation. Those notices go into the same log
 * as the enter and exit calls, so the order between them can be asserted. A test places the host,
 * builds a zone and then runs frames, since the state changes as frames pass.
 */
#include "interaction/InteractionZone.h"
#include "interaction/AllInteractableInteractionChecker.h"
#include "interaction/Demo/HostTrackingInteractionExit.h"
#include "interaction/Demo/TimerBasedInteractable.h"
#include "interaction/InteractionSystem.h"
#include "interaction/OverlapBasedInteractionZoneBrain.h"
#include "interaction/RaycastBasedInteractionZoneBrain.h"

#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tarvix::Tech::IS;
using ZoneState = InteractionZone::State;

namespace
{
constexpr int HOST_LAYER = 8;
// Walls have a layer of their own: the ray brain's mask takes in both layers, while the overlap
// brain's mask holds the host's alone.
constexpr int WALL_LAYER = 9;

// Logs the zone's calls into a shared list, and reports completion when told to.
struct LoggingInteractable : IInteractable
{
    void HostEnterZone() override { log->push_back(name + " enter"); }
    void HostExitZone() override { log->push_back(name + " exit"); }
    // Passes itself as the sender, which is how the zone can tell a second report from the same
    // interactable apart from a report by another.
    void Report() { OnInteraction.Invoke(this, true); }

    std::string name;
    // Points at the fixture's list and is not owned. It has to be set before the zone calls enter
    // or exit, and MakeLogging does so.
    std::vector<std::string>* log = nullptr;
};

class InteractionZoneTest : public ::testing::Test
{
protected:
    InteractionZoneTest()
    {
        // The physics step equals the runner's frame of 0.02 seconds, so a frame holds one step
        // and the tests can count in frames.
        world.GetTime().fixedDeltaTime = 0.02f;
        engine::SceneObject* hostObject = world.CreateObject("Host");
        hostObject->SetLayer(HOST_LAYER);
        // The host's radius adds to an overlap zone's reach: 3 + 0.5 means the two spheres touch
        // at a centre distance of 3.5.
        hostObject->AddComponent<engine::SphereCollider>()->radius = 0.5f;
        host = hostObject;
        system = world.CreateObject("InteractionSystem")->AddComponent<InteractionSystem>();
        system->m_InteractionHost = hostObject->Handle();
        system->OnZoneActivate.Add([this](InteractionZone*) { log.push_back("system activate"); });
        system->OnZoneDeactivate.Add([this](InteractionZone*) { log.push_back("system deactivate"); });
    }

    struct ZoneOptions
    {
        bool raycast = false;
        bool exitHandler = true;
        float reach = 3.0f; // radius or begin distance
    };

    // The zone sits at the origin; its components are set before it wakes, as a builder does.
    InteractionZone* MakeZone(const ZoneOptions& options, const std::vector<IInteractable*>& interactables)
    {
        engine::SceneObject* object = world.CreateObject("Zone");
        object->SetActive(false);
        auto* zone = object->AddComponent<InteractionZone>();
        if (options.raycast)
        {
            auto* brain = object->AddComponent<RaycastBasedInteractionZoneBrain>();
            // With walls in the mask too, the nearest collider of either layer decides the result,
            // not the host's alone.
            brain->m_HostRaycastLayerMask = engine::LayersOf({HOST_LAYER, WALL_LAYER});
            brain->m_InteractionBeginDistance = options.reach;
            zone->m_InteractionZoneBrain = engine::MakeWeak<IInteractionZoneBrain>(brain);
            // The state configuration has to match the brain, so both are chosen in the same
            // branch.
            zone->m_StateConfigSO = RaycastBasedZoneStateConfig();
        }
        else
        {
            auto* brain = object->AddComponent<OverlapBasedInteractionZoneBrain>();
            brain->m_HostOverlapLayerMask = engine::LayerBit(HOST_LAYER);
            brain->m_ZoneRadius = options.reach;
            zone->m_InteractionZoneBrain = engine::MakeWeak<IInteractionZoneBrain>(brain);
            zone->m_StateConfigSO = OverlapBasedZoneStateConfig();
        }
        if (options.exitHandler)
        {
            zone->m_HasZoneExitHandler = true;
            zone->m_InteractionZoneExitHandler = engine::MakeWeak<IInteractionZoneExitHandler>(
                object->AddComponent<AllInteractableInteractionChecker>());
        }
        // The list order is the order in which the interactables hear the zone: A before B in both
        // the enter and the exit calls.
        for (IInteractable* interactable : interactables)
            zone->m_InteractablesInZone.push_back(engine::MakeWeak(interactable));
        object->SetActive(true);
        return zone;
    }

    LoggingInteractable* MakeLogging(const std::string& name)
    {
        auto* interactable = world.CreateObject(name)->AddComponent<LoggingInteractable>();
        interactable->name = name;
        interactable->log = &log;
        return interactable;
    }

    void PlaceHost(const glm::vec3& at) { host->GetTransform().SetPosition(at); }

    // Declared before the runner, which is built from it; members are initialised in the order of
    // declaration.
    engine::World world;
    engine::HeadlessRunner runner{world, 0.02};
    engine::SceneObject* host = nullptr;
    InteractionSystem* system = nullptr;
    std::vector<std::string> log;
};
} // namespace

TEST_F(InteractionZoneTest, AHostInsideFromTheStartBeginsInTheFirstStepAndIsInProgressTheNextFrame)
{
    PlaceHost({1.0f, 0.0f, 0.0f});
    InteractionZone* zone = MakeZone({}, {MakeLogging("A")});
    // Waking the zone does not sense the host by itself; the state changes once a frame has run.
    EXPECT_EQ(zone->CurrentStateId(), ZoneState::ZONE_IDLE);
    runner.Run(1);
    EXPECT_EQ(zone->CurrentStateId(), ZoneState::ZONE_INTERACTION_BEGIN);
    // The interactables are told before the system announces the activation.
    EXPECT_EQ(log, (std::vector<std::string>{"A enter", "system activate"}));
    runner.Run(1);
    EXPECT_EQ(zone->CurrentStateId(), ZoneState::ZONE_INTERACTION_IN_PROGRESS);
}

TEST_F(InteractionZoneTest, AHostOutOfReachLeavesTheZoneIdleUntilItWalksIn)
{
    PlaceHost({6.0f, 0.0f, 0.0f});
    InteractionZone* zone = MakeZone({}, {MakeLogging("A")});
    // At 6 units the centres are well beyond the 3.5 at which the spheres touch, so ten frames
    // change nothing.
    runner.Run(10);
    EXPECT_EQ(zone->CurrentStateId(), ZoneState::ZONE_IDLE);
    EXPECT_TRUE(log.empty());
    PlaceHost({3.2f, 0.0f, 0.0f}); // the host's sphere reaches into the zone's
    runner.Run(1);
    EXPECT_EQ(zone->CurrentStateId(), ZoneState::ZONE_INTERACTION_BEGIN);
}

TEST_F(InteractionZoneTest, ThreeTimedInteractablesKeepTheZoneInProgressUntilTheLastReports)
{
    PlaceHost({0.0f, 0.0f, -20.0f});
    // The walker reacts to the system's notices: activation clears m_ShouldMove and deactivation
    // sets it again.
    auto* walker = host->AddComponent<Demo::HostTrackingInteractionExit>(); // walks +Z into the zone
    auto done = engine::MakeMaterial("Done");
    std::vector<IInteractable*> timed;
    for (float seconds : {1.0f, 2.0f, 3.0f})
    {
        engine::SceneObject* object = world.CreateObject("Timed");
        // The timed interactable swaps the material on this renderer when its time is up, and the
        // test reads the swap back as proof.
        object->AddComponent<engine::MeshRenderer>();
        auto* interactable = object->AddComponent<Demo::TimerBasedInteractable>();
        interactable->m_HandleEventAfter = seconds;
        interactable->m_ChangeMaterialTo = done;
        timed.push_back(interactable);
    }
    InteractionZone* zone = MakeZone({}, timed);

    // An ASSERT, because the times below count from the moment the zone begins and mean nothing if
    // it never does.
    ASSERT_TRUE(
        runner.RunUntil([&] { return zone->CurrentStateId() == ZoneState::ZONE_INTERACTION_BEGIN; }, 200));
    EXPECT_FALSE(walker->m_ShouldMove); // the activation stopped the host
    const glm::vec3 stoppedAt = host->GetTransform().Position();

    // After 2.5 seconds the timers of 1 and 2 seconds have reported and the one of 3 has not, so
    // two are complete and the zone must wait.
    runner.RunSeconds(2.5);
    EXPECT_EQ(zone->CurrentStateId(), ZoneState::ZONE_INTERACTION_IN_PROGRESS);
    EXPECT_EQ(zone->InteractablesWithCompletedInteractions().size(), 2u);
    EXPECT_EQ(host->GetTransform().Position(), stoppedAt);
    EXPECT_EQ(timed[0]->GetSceneObject().GetComponent<engine::MeshRenderer>()->sharedMaterial, done);

    // This brings the total to 3.1 seconds, just past the last timer.
    runner.RunSeconds(0.6);
    EXPECT_EQ(zone->CurrentStateId(), ZoneState::ZONE_INTERACTION_END);
    EXPECT_TRUE(walker->m_ShouldMove); // the deactivation let it walk on
    // The timed interactables do not write to the log, so the system's two notices stand alone,
    // once each.
    EXPECT_EQ(log, (std::vector<std::string>{"system activate", "system deactivate"}));
    runner.Run(5);
    EXPECT_GT(host->GetTransform().Position().z, stoppedAt.z);
    EXPECT_EQ(zone->CurrentStateId(), ZoneState::ZONE_INTERACTION_END); // final
}

TEST_F(InteractionZoneTest, AnInteractableReportingTwiceCountsOnce)
{
    PlaceHost({0.0f, 0.0f, 0.0f});
    LoggingInteractable* a = MakeLogging("A");
    LoggingInteractable* b = MakeLogging("B");
    InteractionZone* zone = MakeZone({}, {a, b});
    runner.Run(3);
    a->Report();
    // If reports were merely counted, this second one would make two for two interactables and end
    // the zone without B.
    a->Report();
    runner.Run(2);
    EXPECT_EQ(zone->CurrentStateId(), ZoneState::ZONE_INTERACTION_IN_PROGRESS);
    EXPECT_EQ(zone->InteractablesWithCompletedInteractions(), (std::vector<IInteractable*>{a}));
    b->Report();
    runner.Run(1);
    EXPECT_EQ(zone->CurrentStateId(), ZoneState::ZONE_INTERACTION_END);
    // The ending mirrors the beginning: the system announces the deactivation first, and then the
    // interactables hear their exit.
    EXPECT_EQ(log, (std::vector<std::string>{"A enter", "B enter", "system activate", "system deactivate",
                                             "A exit", "B exit"}));
}

TEST_F(InteractionZoneTest, TheExitHandlerDecidesWhetherTheZoneEverEnds)
{
    struct Case
    {
        const char* name;
        bool exitHandler;
        int expected;
    };
    // With an empty list the handler's condition, that all have reported, holds from the start.
    // Without a handler nothing ends the zone, however empty it is.
    for (const Case& c :
         {Case{"no interactables: ends at once", true, ZoneState::ZONE_INTERACTION_END},
          Case{"no exit handler: in progress for ever", false, ZoneState::ZONE_INTERACTION_IN_PROGRESS}})
    {
        SCOPED_TRACE(c.name);
        PlaceHost({0.0f, 0.0f, 0.0f});
        ZoneOptions options;
        options.exitHandler = c.exitHandler;
        InteractionZone* zone = MakeZone(options, {});
        runner.Run(2);
        EXPECT_EQ(zone->CurrentStateId(), c.expected);
        // Another second of frames shows that the state has settled and was not caught in passing.
        runner.Run(50);
        EXPECT_EQ(zone->CurrentStateId(), c.expected);
        // The zone is removed and a frame run before the next case puts another at the origin.
        world.Destroy(&zone->GetSceneObject());
        runner.Run(1);
    }
}

TEST_F(InteractionZoneTest, ARayCastZoneBeginsOnTheFirstColliderHitWithinReach)
{
    struct Case
    {
        const char* name;
        float hostX;
        float wallX; // <= 0: no wall
        bool begins;
    };
    // The reach is 4 and the ray stops at a surface: a host at 2.5 is hit at 2.0 and one at 6 at
    // 5.5. A wall at 2 is hit at 1.9, so the zone begins although the host stands at 8, while a
    // wall at 5 is hit at 4.9, too far.
    for (const Case& c :
         {Case{"host within reach", 2.5f, 0.0f, true}, Case{"host too far", 6.0f, 0.0f, false},
          Case{"a wall within reach hides the host", 8.0f, 2.0f, true},
          Case{"a wall beyond reach", 12.0f, 5.0f, false}})
    {
        SCOPED_TRACE(c.name);
        PlaceHost({c.hostX, 0.0f, 0.0f});
        engine::SceneObject* wall = nullptr;
        if (c.wallX > 0.0f)
        {
            wall = world.CreateObject("Wall");
            wall->SetLayer(WALL_LAYER);
            wall->GetTransform().SetPosition({c.wallX, 0.0f, 0.0f});
            wall->AddComponent<engine::BoxCollider>()->size = glm::vec3(0.2f, 4.0f, 4.0f);
        }
        ZoneOptions options;
        options.raycast = true;
        options.reach = 4.0f;
        InteractionZone* zone = MakeZone(options, {MakeLogging("A")});
        runner.Run(3);
        // Compared with idle rather than with one later state, because after three frames a zone
        // that began has already moved on from its first state.
        EXPECT_EQ(zone->CurrentStateId() != ZoneState::ZONE_IDLE, c.begins);
        world.Destroy(&zone->GetSceneObject());
        if (wall)
            world.Destroy(wall);
        runner.Run(1);
    }
}

TEST_F(InteractionZoneTest, AResetZoneRunsAgainWithAnEmptyCompletedSet)
{
    PlaceHost({0.0f, 0.0f, 0.0f});
    LoggingInteractable* a = MakeLogging("A");
    InteractionZone* zone = MakeZone({}, {a});
    runner.Run(3);
    a->Report();
    runner.Run(1);
    ASSERT_EQ(zone->CurrentStateId(), ZoneState::ZONE_INTERACTION_END);

    // The reset goes through the brain and takes effect at once, before another frame runs.
    zone->InteractionBrain()->ResetZone();
    EXPECT_EQ(zone->CurrentStateId(), ZoneState::ZONE_IDLE);
    EXPECT_TRUE(zone->InteractablesWithCompletedInteractions().empty());
    runner.Run(3);
    // The host never left, so the zone begins again by itself. Had A's earlier report been kept,
    // the exit condition would already hold and the zone would have ended.
    EXPECT_EQ(zone->CurrentStateId(), ZoneState::ZONE_INTERACTION_IN_PROGRESS);
    EXPECT_EQ(std::count(log.begin(), log.end(), "system activate"), 2);
}
