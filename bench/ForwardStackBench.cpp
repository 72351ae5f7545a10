// One frame of the forward-stack mode with 200 nodes in the chain: the runner weaving down a long
// track, every node following the one before it (the lag grows along the chain), the chain's
// triggers meeting free nodes and obstacles. Goal: at most 0.5 ms of CPU per frame.
#include "Modules/ForwardStack-Module/ForwardStackController.h"
#include "Modules/ForwardStack-Module/ForwardStackLayers.h"
#include "Modules/ForwardStack-Module/Node.h"
#include "Modules/ForwardStack-Module/StackManager.h"
#include "engine/core/Headless.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/forwardstack/StackTemplates.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace
{
constexpr double STACK_FRAME_STEP = 1.0 / 60.0;
constexpr int CHAIN = 200;

struct LongChain
{
    LongChain()
    {
        runnerObject = game::MakeStackRunner(world);
        runnerController = runnerObject->GetComponent<Tarvix::Tech::ForwardStackController>();
        stack = runnerController->StackManager();
        engine::SceneObject* level = world.CreateObject("Level");
        runner.Run(1);
        // Free nodes and obstacles along the way ahead, off the runner's own line so the chain keeps
        // its length; they still take part in the triggers' tests as the chain sweeps past.
        for (int i = 0; i < 100; ++i)
            game::MakeStackNode(level,
                                {3.5f, game::StackShape::NODE_HEIGHT, 40.0f + 6.0f * static_cast<float>(i)});
        for (int i = 0; i < 40; ++i)
        {
            game::StackLevelObstacle wall;
            wall.at = 60.0f + 15.0f * static_cast<float>(i);
            wall.x = -3.4f;
            wall.width = 0.8f;
            wall.kind = i % 2 ? game::StackObstacleKind::Saw : game::StackObstacleKind::Block;
            game::MakeStackObstacle(level, wall);
        }
        for (int i = 1; i < CHAIN; ++i)
        {
            // Made where it will stand in the chain, so it touches no other free node on its way there.
            const float place =
                stack->HeadNodePositionAsChild.z + game::StackShape::NODE_DISTANCE * static_cast<float>(i);
            engine::SceneObject* node =
                game::MakeStackNode(level, {0.0f, game::StackShape::NODE_HEIGHT, place});
            auto* n = node->GetComponent<Tarvix::Tech::Node>();
            n->m_PlayerStackManager = engine::WeakOf(stack);
            runner.Run(1);
            stack->AttachInFront(*n, Tarvix::Tech::ForwardStackLayers::CARRIED_NODE, 1.0f);
        }
        runnerController->SetEnabled(true);
        Warm();
    }

    // The runner weaves from side to side as a steering finger would move it.
    void Frame()
    {
        const glm::vec3 at = runnerObject->GetTransform().Position();
        runnerObject->GetTransform().SetPosition({2.0f * std::sin(at.z * 0.15f), at.y, at.z});
        world.Frame(STACK_FRAME_STEP);
    }

    void Warm()
    {
        for (int i = 0; i < 120; ++i)
            Frame();
    }

    engine::World world;
    engine::HeadlessRunner runner{world, STACK_FRAME_STEP};
    engine::SceneObject* runnerObject = nullptr;
    Tarvix::Tech::ForwardStackController* runnerController = nullptr;
    Tarvix::Tech::StackManager* stack = nullptr;
};

void BM_ForwardStack200NodesFrame(benchmark::State& state)
{
    LongChain chain;
    if (chain.stack->Count() != CHAIN)
    {
        state.SkipWithError(
            ("the chain holds " + std::to_string(chain.stack->Count()) + " nodes, not 200").c_str());
        return;
    }
    for (auto _ : state)
        chain.Frame();
    state.counters["nodes"] = static_cast<double>(chain.stack->Count());
}
BENCHMARK(BM_ForwardStack200NodesFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
} // namespace
