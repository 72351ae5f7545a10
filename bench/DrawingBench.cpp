// The drawing mode: everything the frame in which the finger lifts does with a 200-point stroke:
// the stroke's B-spline, then the tube's mesh and its capsule collider (and, apart, each of the
// two halves), on a board-sized wavy stroke in the drawing plane.
#include "drawing/DrawingBaseSplineToTubeGenerator.h"
#include "drawing/TubeCollider.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TubeMesh.h"
#include "engine/spline/Spline.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace
{
constexpr int STROKE_POINTS = 200;
constexpr float POINT_SIZE = 2.5f; // the drawing mode's thickness factor

// A stroke across the board, about 0.15 apart as the board's resolution lets points be.
std::vector<engine::SplinePoint> WavyStroke()
{
    std::vector<engine::SplinePoint> points;
    for (int i = 0; i < STROKE_POINTS; ++i)
    {
        const float x = -12.0f + 0.12f * static_cast<float>(i);
        engine::SplinePoint p;
        p.position = {x, 2.0f * std::sin(0.6f * x) - 0.1f * x, 0.0f};
        p.normal = {0, 0, 1};
        p.size = POINT_SIZE;
        points.push_back(p);
    }
    return points;
}

engine::Spline* NewSpline(engine::World& world, const std::vector<engine::SplinePoint>& points)
{
    auto* spline = world.CreateObject("LineToSpline")->AddComponent<engine::Spline>();
    spline->type = engine::Spline::Type::BSpline;
    spline->SetPoints(points);
    spline->Rebuild();
    return spline;
}

// Spline, mesh and collider, then a physics query so the capsules join the simulation, as the
// ball's next step would make them.
void BM_Tube_200PointStroke_LiftFrame(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::World world;
    const std::vector<engine::SplinePoint> points = WavyStroke();
    const engine::MaterialRef material = engine::MakeMaterial("Tube");
    std::size_t vertices = 0, capsules = 0, samples = 0;
    for (auto _ : state)
    {
        engine::Spline* spline = NewSpline(world, points);
        engine::MeshRenderer* tube = Tarvix::Tech::DrawingBaseSplineToTubeGenerator::BuildTube(
            *spline, material, engine::TubeSettings{});
        engine::PhysicsWorld::Of(world).SyncTransforms();
        benchmark::DoNotOptimize(tube);
        state.PauseTiming();
        vertices = tube->mesh->VertexCount();
        samples = spline->Samples().size();
        capsules = world.FindObjectsOfType<engine::CapsuleCollider>().size();
        world.DestroyImmediate(&spline->GetSceneObject());
        state.ResumeTiming();
    }
    state.counters["samples"] = static_cast<double>(samples);
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["capsules"] = static_cast<double>(capsules);
}
BENCHMARK(BM_Tube_200PointStroke_LiftFrame)->Unit(benchmark::kMillisecond);

void BM_Tube_200PointStroke_MeshOnly(benchmark::State& state)
{
    engine::World world;
    engine::Spline* spline = NewSpline(world, WavyStroke());
    std::vector<glm::vec3> path;
    for (const engine::SplineSample& s : spline->Samples())
        path.push_back(s.position);
    engine::TubeSettings settings;
    settings.radius *= POINT_SIZE;
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::MakeTube(path, settings));
}
BENCHMARK(BM_Tube_200PointStroke_MeshOnly)->Unit(benchmark::kMillisecond);

void BM_Tube_200PointStroke_ColliderOnly(benchmark::State& state)
{
    engine::World world;
    engine::Spline* spline = NewSpline(world, WavyStroke());
    std::vector<glm::vec3> path;
    for (const engine::SplineSample& s : spline->Samples())
        path.push_back(s.position);
    const float radius = engine::TubeSettings{}.radius * POINT_SIZE;
    engine::SceneObject* holder = world.CreateObject("Holder");
    for (auto _ : state)
    {
        engine::SceneObject* collider = Tarvix::Tech::BuildTubeCollider(
            *holder, path, radius,
            radius * Tarvix::Tech::DrawingBaseSplineToTubeGenerator::COLLIDER_TOLERANCE);
        engine::PhysicsWorld::Of(world).SyncTransforms();
        state.PauseTiming();
        world.DestroyImmediate(collider);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Tube_200PointStroke_ColliderOnly)->Unit(benchmark::kMillisecond);
} // namespace
