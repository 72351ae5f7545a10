/*
 * Gives a runner test a world of its own, wired so that the test can drive the runner and read
 * back what it did. The constructor sets up the event bus first, then the spline, then the runner,
 * which is left disabled. A test lays down ground and pads, calls Start and steps the world
 * through runner. State changes and jump events meanwhile collect in states and jumps; nothing
 * here clears those lists, so they cover the whole life of the object.
 */
#pragma once
// A small runner track for the runner tests, built as a scene builder does: the persistent host with
// the event bus, a straight level spline along +Z, ground boxes whose tops are at y = 0 with a gap
// between them, and the runner (a box on a rigid body) riding its half height above the spline.
#include "support/ManagerHost.h"
#include "support/TempDir.h"

#include "Modules/Runner-Module/RunnerObjectJumper.h"
#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "Modules/Runner-Module/RunnerTypes.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixTypes.h"
#include "states/StateRegistry.h"

#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/spline/Spline.h"

#include <any>
#include <string>
#include <vector>

namespace runnertests
{

constexpr int GROUND_LAYER = 9;
constexpr int RUNNER_LAYER = 10;
constexpr int RUNNER_OBJECT_LAYER = 24;
constexpr float HALF_HEIGHT = 0.5f;

class RunnerTestWorld
{
public:
    // The bus must exist before the listener is added, and the spline must be built before
    // BuildRunner hands it to the controller. The bus listener and the state callback both hold
    // this, so the object has to stay at the address where it was built.
    RunnerTestWorld()
    {
        Tarvix::Tech::RegisterSdkTypes();
        Tarvix::Tech::RegisterRunnerTypes();
        world.MakeCurrent();
        // The jump speed noted at JumpForce depends on this step: 400 * 0.02 gives 8 for a body of
        // mass 1.
        world.GetTime().fixedDeltaTime = 0.02f;
        tests::ManagerHost host(world, saveDirectory.Path());
        events = host.Add<Tarvix::Tech::EventManager>("EventManager");
        host.Finish();
        events->StartListening(Tarvix::Tech::Bindings::Events::OnCharacterJump,
                               Tarvix::Tech::TarvixEvent::Of(this, &RunnerTestWorld::HeardJump));

        spline = world.CreateObject("LevelSpline")->AddComponent<engine::Spline>();
        spline->type = engine::Spline::Type::Linear;
        engine::SplinePoint a, b;
        a.position = glm::vec3(0.0f, 0.0f, 0.0f);
        b.position = glm::vec3(0.0f, 0.0f, 200.0f);
        spline->SetPoints({a, b});
        spline->Rebuild();
        BuildRunner();
    }

    // Ground from `fromZ` to `toZ`, its top at y = 0.
    engine::SceneObject* AddGround(float fromZ, float toZ)
    {
        // The box is 1 high and centred at -0.5, which puts its top at 0. AddGround(10, 30) gives
        // a centre at z = 20 and a length of 20; toZ must be the larger value, or the length turns
        // negative.
        return AddBox("Ground", GROUND_LAYER, glm::vec3(0.0f, -0.5f, (fromZ + toZ) * 0.5f),
                      glm::vec3(8.0f, 1.0f, toZ - fromZ), false);
    }

    engine::SceneObject* AddBox(const std::string& name, int layer, const glm::vec3& center,
                                const glm::vec3& size, bool trigger)
    {
        engine::SceneObject* object = world.CreateObject(name);
        object->SetLayer(layer);
        object->GetTransform().SetPosition(center);
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return object;
    }

    // A jump pad across the track at `z`.
    Tarvix::Tech::RunnerObjectJumper* AddJumpPad(float z)
    {
        // The pad reaches from y = 0 to 0.5, within the 0 to 1 that the runner's box covers while
        // it rides the spline, so the two overlap as the runner passes z.
        engine::SceneObject* pad = AddBox("JumpPad", RUNNER_OBJECT_LAYER, glm::vec3(0.0f, 0.25f, z),
                                          glm::vec3(4.0f, 0.5f, 1.0f), true);
        return pad->AddComponent<Tarvix::Tech::RunnerObjectJumper>();
    }

    // Puts the runner on the spline at `z` and lets it start.
    void Start(float z)
    {
        // Placed before it is enabled, so the controller's first frame already finds the runner at
        // z.
        runnerObject->GetTransform().SetPosition(glm::vec3(0.0f, HALF_HEIGHT, z));
        runnerController->SetEnabled(true);
        runner.Run(1);
    }

    std::string State() const
    {
        const auto current = runnerController->CurrentState();
        if (!current)
            return "none";
        const Tarvix::Tech::StateClassInfo* info =
            Tarvix::Tech::StateRegistry::Instance().FindByType(*current);
        const std::string full = info ? info->fullName : std::string(current->name());
        // Keeps what follows the last colon. Without a colon rfind gives npos, and npos + 1 wraps
        // to 0, so the whole name is returned.
        return full.substr(full.rfind(':') + 1);
    }
    int Entries(const std::string& state) const
    {
        // Compares with the short names that State() recorded, so pass a name without its
        // namespace.
        int n = 0;
        for (const std::string& s : states)
            n += s == state ? 1 : 0;
        return n;
    }
    glm::vec3 Position() const { return runnerObject->GetTransform().Position(); }

    engine::World world;
    // A frame is shorter than the 0.02 fixed step: six frames span the time of five steps, so
    // frames run and fixed steps taken are not the same number.
    engine::HeadlessRunner runner{world, 1.0 / 60.0};
    tests::TempDir saveDirectory;
    Tarvix::Tech::EventManager* events = nullptr;
    engine::Spline* spline = nullptr;
    engine::SceneObject* runnerObject = nullptr;
    engine::Rigidbody* body = nullptr;
    Tarvix::Tech::RunnerPlayerController* runnerController = nullptr;
    std::vector<std::string> states;
    std::vector<std::any> jumps; // what each OnCharacterJump carried

private:
    void HeardJump(const std::any& data) { jumps.push_back(data); }

    void BuildRunner()
    {
        // Holds back the wake-up until the end of this function, so the controller wakes with all
        // the fields below filled in and the state callback attached.
        engine::World::SpawnBatch batch(world);
        runnerObject = world.CreateObject("Runner");
        runnerObject->SetLayer(RUNNER_LAYER);
        body = runnerObject->AddComponent<engine::Rigidbody>();
        body->SetKinematic(true);
        runnerObject->AddComponent<engine::BoxCollider>()->size = glm::vec3(0.8f, 2.0f * HALF_HEIGHT, 0.8f);
        runnerController = runnerObject->AddComponent<Tarvix::Tech::RunnerPlayerController>();
        runnerController->m_RB = engine::WeakOf(body);
        runnerController->m_PositionOffset = glm::vec3(0.0f, HALF_HEIGHT, 0.0f);
        // These two fields take bit masks, while SetLayer takes the plain layer number.
        runnerController->m_RunnerObjectLayer = engine::LayerBit(RUNNER_OBJECT_LAYER);
        runnerController->m_GoundLayer = engine::LayerBit(GROUND_LAYER);
        // Moves the ground check down to the bottom of the box, which lies at y = 0 on the track,
        // level with the ground tops.
        runnerController->m_GroundCheckOffset = glm::vec3(0.0f, -HALF_HEIGHT, 0.0f);
        runnerController->m_GroundCheckRadius = 0.2f;
        runnerController->MoveSpeed = 6.0f;
        runnerController->JumpForce = 400.0f; // 8 units a second up and forward
        runnerController->SetSpline(spline);
        runnerController->SetEnabled(false); // until Start
        runnerController->OnStateChange.Add(
            [this](Tarvix::Tech::RunnerPlayerController*, std::optional<std::type_index>, std::type_index)
            { states.push_back(State()); });
    }
};

} // namespace runnertests
