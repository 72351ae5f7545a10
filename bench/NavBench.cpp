// Path queries through the engine's navigation beside the same queries asked of Detour directly,
// on one mesh: the ground of the longest shipped slash level, baked as the game bakes it. Both
// search from the polygon nearest the start to the one nearest the end within the same box, with
// the same query object and filter, and straighten the result into corners; what the engine adds
// is its own cost.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshWorld.h"
#include "game/levels/LevelNavMesh.h"
#include "game/levels/SlashLevelList.h"
#include "game/templates/SlashCatalogue.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace
{
constexpr int QUERIES = 64;
constexpr int MAX_POLYGONS = 2048;
constexpr int MAX_CORNERS = 512;

struct NavScene
{
    engine::World world;
    std::vector<std::pair<glm::vec3, glm::vec3>> queries;
    std::string problem; // empty when ready

    NavScene()
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        std::vector<std::string> errors;
        const game::SlashLevelList list =
            game::LoadSlashLevelList(game::ShippedSlashDir(), *game::MakeSlashCatalogue(), errors);
        const game::SlashLevel* longest = nullptr;
        for (const game::SlashLevel& level : list.levels)
            if (!longest || level.pieces.size() > longest->pieces.size())
                longest = &level;
        if (!longest)
        {
            problem = "no shipped slash level";
            return;
        }
        std::vector<const game::SlashPiece*> pieces;
        for (const auto& piece : longest->pieces)
            pieces.push_back(piece.get());
        const auto baked = game::BakeLevelNavMesh(pieces);
        if (!baked || !engine::NavMesh::AddNavMeshData(baked.Value()).Valid())
        {
            problem = "the level bakes no navigation data: " + baked.Error();
            return;
        }
        const std::shared_ptr<engine::NavMeshData>& data = baked.Value();
        // Points on the ground over the level's whole length, as taps give them: on the mesh or
        // beside it, within the agent's search box of it (so Detour alone finds a path as well).
        std::mt19937 random(11);
        const glm::vec3 lo = data->BoundsMin() - glm::vec3(1.0f, 0.0f, 1.0f);
        const glm::vec3 hi = data->BoundsMax() + glm::vec3(1.0f, 0.0f, 1.0f);
        std::uniform_real_distribution<float> x(lo.x, hi.x);
        std::uniform_real_distribution<float> z(lo.z, hi.z);
        const float y = 0.5f * (lo.y + hi.y);
        const engine::detail::InstalledNavMesh& mesh = Mesh();
        const glm::vec3 extents = mesh.AgentExtents();
        std::vector<glm::vec3> points;
        for (int guard = 0; points.size() < static_cast<std::size_t>(2 * QUERIES) && guard < 100000; ++guard)
        {
            const glm::vec3 p(x(random), y, z(random));
            dtPolyRef ref = 0;
            float nearest[3];
            mesh.Query().findNearestPoly(&p.x, &extents.x, &mesh.Filter(), &ref, nearest);
            if (ref != 0)
                points.push_back(p);
        }
        for (std::size_t i = 0; i + 1 < points.size(); i += 2)
            queries.emplace_back(points[i], points[i + 1]);
        if (queries.size() < static_cast<std::size_t>(QUERIES))
            problem = "too few points on the mesh";
    }

    const engine::detail::InstalledNavMesh& Mesh() const
    {
        return *engine::detail::NavMeshWorld::FindCurrent()->Meshes().front();
    }
};

void BM_NavPath_Engine(benchmark::State& state)
{
    NavScene scene;
    if (!scene.problem.empty())
    {
        state.SkipWithError(scene.problem.c_str());
        return;
    }
    engine::NavMeshPath path;
    long corners = 0;
    for (auto _ : state)
        for (const auto& [from, to] : scene.queries)
        {
            engine::NavMesh::CalculatePath(from, to, path);
            corners += static_cast<long>(path.corners.size());
        }
    state.SetItemsProcessed(state.iterations() * QUERIES);
    state.counters["corners_per_path"] = static_cast<double>(corners) / (state.iterations() * QUERIES);
}
BENCHMARK(BM_NavPath_Engine)->Unit(benchmark::kMicrosecond);

void BM_NavPath_RawDetour(benchmark::State& state)
{
    NavScene scene;
    if (!scene.problem.empty())
    {
        state.SkipWithError(scene.problem.c_str());
        return;
    }
    const engine::detail::InstalledNavMesh& mesh = scene.Mesh();
    const dtNavMeshQuery& query = mesh.Query();
    const dtQueryFilter& filter = mesh.Filter();
    const glm::vec3 extents = mesh.AgentExtents();
    std::vector<dtPolyRef> polygons(MAX_POLYGONS);
    std::vector<float> corners(MAX_CORNERS * 3);
    std::vector<glm::vec3> path;
    long cornerTotal = 0;
    for (auto _ : state)
        for (const auto& [from, to] : scene.queries)
        {
            dtPolyRef start = 0;
            dtPolyRef end = 0;
            float startPoint[3];
            float endPoint[3];
            query.findNearestPoly(&from.x, &extents.x, &filter, &start, startPoint);
            query.findNearestPoly(&to.x, &extents.x, &filter, &end, endPoint);
            int polygonCount = 0;
            query.findPath(start, end, startPoint, endPoint, &filter, polygons.data(), &polygonCount,
                           MAX_POLYGONS);
            int cornerCount = 0;
            query.findStraightPath(startPoint, endPoint, polygons.data(), polygonCount, corners.data(),
                                   nullptr, nullptr, &cornerCount, MAX_CORNERS);
            path.clear();
            for (int i = 0; i < cornerCount; ++i)
                path.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
            cornerTotal += cornerCount;
            benchmark::DoNotOptimize(path.data());
        }
    state.SetItemsProcessed(state.iterations() * QUERIES);
    state.counters["corners_per_path"] = static_cast<double>(cornerTotal) / (state.iterations() * QUERIES);
}
BENCHMARK(BM_NavPath_RawDetour)->Unit(benchmark::kMicrosecond);

} // namespace
