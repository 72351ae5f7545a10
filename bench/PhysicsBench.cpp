// Ray casts through the engine's physics beside the same rays cast on its Bullet world directly,
// and the cost of one physics step of a busy combat area.
//
// The scene: 500 static boxes on four layers (some stacked on others as children), a floor,
// 20 dynamic spheres resting on it and 10 trigger volumes. The rays: three in four are 200-unit
// screen rays from a camera above, one in four a short ground check straight down. Both casts use
// the same layer mask (layers 0-2, so the layer-3 boxes and every trigger are skipped): the engine's
// own cost is its check for moved transforms, its filter and its result.
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <random>
#include <vector>

namespace
{
constexpr int STATIC_BOXES = 500;
constexpr int DYNAMIC_BODIES = 20;
constexpr int TRIGGERS = 10;
constexpr int RAYS = 256;
constexpr float RAY_LENGTH = 200.0f;
constexpr engine::LayerMask MASK = engine::LayersOf({0, 1, 2});

struct PhysicsScene
{
    engine::World world;
    engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(world);
    std::vector<engine::SceneObject*> boxes;
    std::vector<engine::Ray> rays;

    PhysicsScene()
    {
        std::mt19937 random(7);
        std::uniform_real_distribution<float> across(-50.0f, 50.0f);
        std::uniform_real_distribution<float> size(0.5f, 3.0f);
        engine::SceneObject* floor = world.CreateObject("Floor");
        floor->GetTransform().SetPosition(glm::vec3(0.0f, -0.5f, 0.0f));
        floor->AddComponent<engine::BoxCollider>()->size = glm::vec3(120.0f, 1.0f, 120.0f);
        for (int i = 0; i < STATIC_BOXES; ++i)
        {
            // Every fifth box sits on the one before it, as a child: level pieces are hierarchies.
            engine::SceneObject* parent = i % 5 == 4 ? boxes.back() : nullptr;
            engine::SceneObject* box = world.CreateObject("Box", parent);
            const float height = size(random);
            if (parent)
                box->GetTransform().SetLocalPosition(glm::vec3(0.0f, 2.0f, 0.0f));
            else
                box->GetTransform().SetPosition(glm::vec3(across(random), height * 0.5f, across(random)));
            box->GetTransform().SetEulerAngles(glm::vec3(0.0f, across(random) * 3.0f, 0.0f));
            box->SetLayer(i % 4);
            auto* collider = box->AddComponent<engine::BoxCollider>();
            collider->size = glm::vec3(size(random), height, size(random));
            collider->RefreshShape();
            boxes.push_back(box);
        }
        for (int i = 0; i < DYNAMIC_BODIES; ++i)
        {
            engine::SceneObject* ball = world.CreateObject("Ball");
            ball->GetTransform().SetPosition(glm::vec3(across(random), 4.0f, across(random)));
            ball->AddComponent<engine::SphereCollider>();
            ball->AddComponent<engine::Rigidbody>();
        }
        for (int i = 0; i < TRIGGERS; ++i)
        {
            engine::SceneObject* area = world.CreateObject("Area");
            area->GetTransform().SetPosition(glm::vec3(across(random), 1.0f, across(random)));
            area->SetLayer(3);
            auto* trigger = area->AddComponent<engine::BoxCollider>();
            trigger->size = glm::vec3(8.0f, 2.0f, 8.0f);
            trigger->isTrigger = true;
            trigger->RefreshShape();
        }
        for (int step = 0; step < 120; ++step) // the balls come to rest
            physics.Step(1.0f / 50.0f);

        const glm::vec3 camera(0.0f, 60.0f, -70.0f);
        for (int i = 0; i < RAYS; ++i)
        {
            const glm::vec3 ground(across(random), 0.0f, across(random));
            if (i % 4 == 3)
                rays.push_back(
                    engine::Ray{ground + glm::vec3(0.0f, 3.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f)});
            else
                rays.push_back(engine::Ray{camera, glm::normalize(ground - camera)});
        }
        physics.SyncTransforms();
    }

    int EngineHits()
    {
        int hits = 0;
        engine::RaycastHit hit;
        for (const engine::Ray& ray : rays)
            hits += physics.Raycast(ray, RAY_LENGTH, MASK, hit) ? 1 : 0;
        return hits;
    }

    int RawHits()
    {
        int hits = 0;
        btDiscreteDynamicsWorld& native = physics.Native();
        for (const engine::Ray& ray : rays)
        {
            const glm::vec3 end = ray.origin + ray.direction * RAY_LENGTH;
            const btVector3 from(ray.origin.x, ray.origin.y, ray.origin.z);
            const btVector3 to(end.x, end.y, end.z);
            btCollisionWorld::ClosestRayResultCallback callback(from, to);
            callback.m_collisionFilterMask = static_cast<int>(MASK);
            native.rayTest(from, to, callback);
            hits += callback.hasHit() ? 1 : 0;
        }
        return hits;
    }
};

void BM_Raycast_EnginePhysics(benchmark::State& state)
{
    PhysicsScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.EngineHits());
    state.SetItemsProcessed(state.iterations() * RAYS);
    state.counters["hits_per_256"] = scene.EngineHits();
}
BENCHMARK(BM_Raycast_EnginePhysics)->Unit(benchmark::kMicrosecond);

void BM_Raycast_RawBullet(benchmark::State& state)
{
    PhysicsScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.RawHits());
    state.SetItemsProcessed(state.iterations() * RAYS);
    state.counters["hits_per_256"] = scene.RawHits();
}
BENCHMARK(BM_Raycast_RawBullet)->Unit(benchmark::kMicrosecond);

// The same rays while 50 of the boxes are moved by code before each batch, as enemies and bullets are.
void BM_Raycast_EnginePhysics_50Moving(benchmark::State& state)
{
    PhysicsScene scene;
    float offset = 0.0f;
    for (auto _ : state)
    {
        offset = offset > 1.0f ? 0.0f : offset + 0.01f;
        for (int i = 0; i < 50; ++i)
            scene.boxes[static_cast<std::size_t>(i * 10)]->GetTransform().Translate(
                glm::vec3(0.0f, 0.0f, 0.01f));
        benchmark::DoNotOptimize(scene.EngineHits());
    }
    state.SetItemsProcessed(state.iterations() * RAYS);
}
BENCHMARK(BM_Raycast_EnginePhysics_50Moving)->Unit(benchmark::kMicrosecond);

// One fixed step with 50 code-moved colliders, the triggers' overlap tests and the callbacks.
void BM_PhysicsStep_CombatArea(benchmark::State& state)
{
    PhysicsScene scene;
    for (auto _ : state)
    {
        for (int i = 0; i < 50; ++i)
            scene.boxes[static_cast<std::size_t>(i * 10)]->GetTransform().Translate(
                glm::vec3(0.0f, 0.0f, 0.01f));
        scene.physics.Step(1.0f / 50.0f);
    }
}
BENCHMARK(BM_PhysicsStep_CombatArea)->Unit(benchmark::kMicrosecond);

} // namespace
