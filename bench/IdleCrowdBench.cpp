// The shop floor's customers: a whole world frame with 200 customers walking, each carrying ten
// goods (2,000 items), and the crowd's own step beside a Detour crowd stepped directly with the
// same agents, the same mesh and the same destinations. Both crowds start alike and are stepped
// alike, so they walk the same paths; what the engine's crowd adds is its own cost (placing moved
// agents, writing positions into transforms, the stopping test).
#include "game/idle/customers/CustomerTemplate.h"
#include "game/idle/stock/ItemTemplates.h"
#include "idlearcade/customers/IACustomer.h"
#include "input/IMovementHandler.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/nav/CrowdAgent.h"
#include "engine/nav/NavCrowd.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace
{
using Tarvix::Tech::IdleArcade::IACustomer;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int GOODS_PER_CUSTOMER = 10;
constexpr int TARGETS = 64;

// A 40 x 40 shop floor with eight shelf blocks to walk around.
engine::NavMeshGeometry ShopFloor()
{
    engine::NavMeshGeometry g;
    g.AddBoxTop({-20, -0.5f, -20}, {20, 0, 20});
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
        {
            const float x = -15.0f + 9.0f * static_cast<float>(col);
            const float z = row == 0 ? -6.0f : 6.0f;
            g.AddBox({x, 0, z - 1}, {x + 5, 2, z + 1});
        }
    return g;
}

// Walkable points spread over the floor, the same for every run.
std::vector<glm::vec3> Targets()
{
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-18.0f, 18.0f);
    std::vector<glm::vec3> points;
    engine::NavMeshHit hit;
    while (static_cast<int>(points.size()) < TARGETS)
        if (engine::NavMesh::SamplePosition({across(random), 0, across(random)}, hit, 1.0f))
            points.push_back(hit.position);
    return points;
}

// Customer i starts at target i and walks to targets i+1, i+2, ... in turn.
glm::vec3 TargetOf(const std::vector<glm::vec3>& targets, int agent, int leg)
{
    return targets[static_cast<std::size_t>((agent * 7 + leg) % TARGETS)];
}

struct Walker
{
    IACustomer* customer = nullptr;
    engine::CrowdAgent* agent = nullptr;
    int leg = 0;
};

struct CustomerFloorScene
{
    engine::World world;
    std::vector<glm::vec3> targets;
    std::vector<Walker> walkers;

    explicit CustomerFloorScene(int customers)
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::NavMesh::AddNavMeshData(engine::NavMeshData::BuildOnFirstUse(ShopFloor(), {}));
        targets = Targets();
        for (int i = 0; i < customers; ++i)
        {
            engine::SceneObject* object = game::BuildIACustomer(world);
            object->GetTransform().SetPosition(TargetOf(targets, i, 0));
            auto* customer = object->GetComponent<IACustomer>();
            for (int g = 0; g < GOODS_PER_CUSTOMER; ++g)
            {
                engine::SceneObject* good =
                    game::BuildGoodsItem(world, Tarvix::Tech::IdleArcade::Item::Type::Pistol);
                good->GetTransform().SetParent(customer->CarryBagOrigin(), false);
                good->GetTransform().SetLocalPosition({0.0f, 0.3f * static_cast<float>(g), 0.0f});
            }
            walkers.push_back({customer, customer->Agent(), 1});
        }
        world.Frame(FRAME); // everyone placed
        for (std::size_t i = 0; i < walkers.size(); ++i)
            walkers[i].agent->SetDestination(TargetOf(targets, static_cast<int>(i), 1));
    }

    // What a customer's walking state does each frame, then the rest of the frame.
    void Frame()
    {
        for (std::size_t i = 0; i < walkers.size(); ++i)
        {
            Walker& w = walkers[i];
            w.customer->MovementHandler()->Rotate();
            w.customer->HandleAnimatorSpeed(
                [&]
                {
                    ++w.leg;
                    w.customer->MovementHandler()->MoveToDestination(
                        TargetOf(targets, static_cast<int>(i), w.leg));
                });
        }
        world.Frame(FRAME);
    }
};

void BM_IdleCustomersWalking(benchmark::State& state)
{
    CustomerFloorScene scene(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i) // two seconds in: everyone on the way
        scene.Frame();
    for (auto _ : state)
        scene.Frame();
    int legs = 0;
    for (const Walker& w : scene.walkers)
        legs += w.leg - 1;
    state.counters["items"] = static_cast<double>(scene.walkers.size() * GOODS_PER_CUSTOMER);
    state.counters["arrivals"] = legs;
}
BENCHMARK(BM_IdleCustomersWalking)->Arg(50)->Arg(200)->Unit(benchmark::kMillisecond);

// The engine's crowd stepping plain agents (no customer around them).
struct WrapperScene
{
    engine::World world;
    std::vector<glm::vec3> targets;
    std::vector<engine::CrowdAgent*> agents;
    std::vector<int> legs;

    explicit WrapperScene(int count)
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::NavMesh::AddNavMeshData(engine::NavMeshData::BuildOnFirstUse(ShopFloor(), {}));
        targets = Targets();
        for (int i = 0; i < count; ++i)
        {
            engine::SceneObject* object = world.CreateObject("Agent");
            object->GetTransform().SetPosition(TargetOf(targets, i, 0));
            auto* agent = object->AddComponent<engine::CrowdAgent>();
            agent->speed = 2.6f;
            agent->radius = 0.45f;
            agents.push_back(agent);
            legs.push_back(1);
        }
        engine::NavCrowd::Of(world).Update(FRAME);
        for (int i = 0; i < count; ++i)
            agents[static_cast<std::size_t>(i)]->SetDestination(TargetOf(targets, i, 1));
    }

    void Step()
    {
        for (std::size_t i = 0; i < agents.size(); ++i)
            if (agents[i]->HasReachedDestination())
                agents[i]->SetDestination(TargetOf(targets, static_cast<int>(i), ++legs[i]));
        engine::NavCrowd::Of(world).Update(FRAME);
    }
};

// A Detour crowd on the same installed mesh, stepped directly: the least a caller must do is take
// the next target on arrival, step the crowd and read every position back.
struct RawScene
{
    engine::World world;
    std::vector<glm::vec3> targets;
    dtCrowd* crowd = dtAllocCrowd();
    const engine::detail::InstalledNavMesh* mesh = nullptr;
    std::vector<int> legs;
    std::vector<bool> stopped;
    std::vector<glm::vec3> positions;

    explicit RawScene(int count)
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        engine::NavMesh::AddNavMeshData(engine::NavMeshData::BuildOnFirstUse(ShopFloor(), {}));
        targets = Targets();
        mesh = engine::detail::NavMeshWorld::Find(world)->Meshes().front().get();
        crowd->init(engine::NavCrowd::DEFAULT_CAPACITY, 0.5f, mesh->DetourMesh());
        dtObstacleAvoidanceParams avoidance = *crowd->getObstacleAvoidanceParams(0);
        avoidance.adaptiveDivs = engine::NavCrowd::AVOIDANCE_DIVISIONS;
        avoidance.adaptiveRings = engine::NavCrowd::AVOIDANCE_RINGS;
        avoidance.adaptiveDepth = engine::NavCrowd::AVOIDANCE_DEPTH;
        crowd->setObstacleAvoidanceParams(0, &avoidance);
        for (int i = 0; i < count; ++i)
        {
            engine::detail::NavPoint start;
            mesh->Nearest(TargetOf(targets, i, 0), mesh->AgentExtents(), start);
            dtCrowdAgentParams params{};
            params.radius = 0.45f;
            params.height = 2.0f;
            params.maxAcceleration = 30.0f;
            params.maxSpeed = 2.6f;
            params.collisionQueryRange = params.radius * engine::NavCrowd::COLLISION_QUERY_RADII;
            params.pathOptimizationRange = params.radius * 30.0f;
            params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OBSTACLE_AVOIDANCE |
                                 DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
            crowd->addAgent(&start.position.x, &params);
            legs.push_back(1);
            stopped.push_back(false);
        }
        positions.resize(static_cast<std::size_t>(count));
        crowd->update(FRAME, nullptr); // as the engine's crowd places its agents first
        for (int i = 0; i < count; ++i)
            Request(i);
    }
    ~RawScene() { dtFreeCrowd(crowd); }
    RawScene(const RawScene&) = delete;
    RawScene& operator=(const RawScene&) = delete;

    void Request(int i)
    {
        const glm::vec3 target = TargetOf(targets, i, legs[static_cast<std::size_t>(i)]);
        engine::detail::NavPoint point;
        mesh->Nearest(target, mesh->AgentExtents(), point);
        crowd->requestMoveTarget(i, point.polygon, &point.position.x);
    }

    // The same stopping rule as the engine's crowd: within its tolerance along the corners.
    static float Remaining(const dtCrowdAgent& agent)
    {
        const float* end = agent.corridor.getTarget();
        glm::vec3 from(agent.npos[0], agent.npos[1], agent.npos[2]);
        float distance = 0.0f;
        for (int c = 0; c < agent.ncorners; ++c)
        {
            const glm::vec3 corner(agent.cornerVerts[c * 3], agent.cornerVerts[c * 3 + 1],
                                   agent.cornerVerts[c * 3 + 2]);
            distance += glm::distance(from, corner);
            from = corner;
            if (agent.cornerFlags[c] & DT_STRAIGHTPATH_END)
                return distance;
        }
        return distance + glm::distance(from, glm::vec3(end[0], end[1], end[2]));
    }

    void Step()
    {
        for (int i = 0; i < static_cast<int>(legs.size()); ++i)
            if (stopped[static_cast<std::size_t>(i)])
            {
                stopped[static_cast<std::size_t>(i)] = false;
                ++legs[static_cast<std::size_t>(i)];
                Request(i);
            }
        crowd->update(FRAME, nullptr);
        for (int i = 0; i < static_cast<int>(legs.size()); ++i)
        {
            const dtCrowdAgent& agent = *crowd->getAgent(i);
            positions[static_cast<std::size_t>(i)] = {agent.npos[0], agent.npos[1], agent.npos[2]};
            if (agent.targetState == DT_CROWDAGENT_TARGET_VALID &&
                Remaining(agent) <= engine::CrowdAgent::ARRIVAL_TOLERANCE)
            {
                crowd->resetMoveTarget(i);
                stopped[static_cast<std::size_t>(i)] = true;
            }
        }
    }
};

template <class Scene>
void RunCrowd(benchmark::State& state)
{
    Scene scene(static_cast<int>(state.range(0)));
    for (int i = 0; i < 120; ++i)
        scene.Step();
    for (auto _ : state)
        scene.Step();
    int arrivals = 0;
    for (int leg : scene.legs)
        arrivals += leg - 1;
    // Per thousand steps, so the two crowds' walks compare whatever their iteration counts.
    state.counters["arrivals_per_1k_steps"] =
        1000.0 * arrivals / static_cast<double>(state.iterations() + 120);
}

void BM_Crowd_Engine(benchmark::State& state)
{
    RunCrowd<WrapperScene>(state);
}
void BM_Crowd_RawDetour(benchmark::State& state)
{
    RunCrowd<RawScene>(state);
}
// A fixed number of steps: the two walks are then step for step the same, and so are their counters.
BENCHMARK(BM_Crowd_Engine)->Arg(200)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Crowd_RawDetour)->Arg(200)->Iterations(3000)->Unit(benchmark::kMicrosecond);

} // namespace
