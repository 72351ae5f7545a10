// The map maker on a 64 x 64 picture (every pixel a tile, a tile group every 4 x 4 block, a zone
// item on every group's main tile), and the run-time rebuild of the walkable surface of the
// shipped world 2 map with every tile open: the work one opened group costs, done at once in the
// frame the group opens (a frame of 60 fps has 16.7 ms).
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/validate/Validate.h"
#include "idlearcade/map/MapBuild.h"
#include "idlearcade/map/MapMaker.h"
#include "idlearcade/map/MapNavSurface.h"
#include "idlearcade/map/MapTile.h"

#include <benchmark/benchmark.h>

namespace
{
using namespace Tarvix::Tech::IdleArcade;

constexpr int SIDE = 64;
constexpr MapColor FLOOR{90, 160, 80, 255};

// Tile numbers run column by column from the bottom, so cell (x, y) is tile x * SIDE + y.
MapObject BigMapData()
{
    MapObject map;
    map.file = "big.json";
    map.Spacing = 4.0f;
    map.ColorSettings = {{FLOOR, "Floor", "Grass"}};
    int previous = 0;
    for (int bx = 0; bx < SIDE; bx += 4)
        for (int by = 0; by < SIDE; by += 4)
        {
            if (bx == 0 && by == 0)
                continue; // the open start
            TileUnlockSettings group;
            for (int x = bx; x < bx + 4; ++x)
                for (int y = by; y < by + 4; ++y)
                    group.TileNumbers.push_back(x * SIDE + y);
            group.Cost = 50;
            group.DependentTile = previous;
            group.LazyUnlock = true;
            previous = group.TileNumbers.front();
            map.ZoneSettings.push_back({previous, {{"shelf", 20, {}, {}, false}}});
            map.TileUnlockSettings.push_back(group);
        }
    map.TileToBeAvailableAtStart = {0};
    return map;
}

MapPicture BigPicture()
{
    MapPicture picture;
    picture.file = "big.png";
    picture.width = SIDE;
    picture.height = SIDE;
    for (int i = 0; i < SIDE * SIDE; ++i)
        picture.rgba.insert(picture.rgba.end(), FLOOR.begin(), FLOOR.end());
    return picture;
}

void BM_MapMaker64x64(benchmark::State& state)
{
    const MapObject data = BigMapData();
    const MapPicture picture = BigPicture();
    std::size_t tiles = 0;
    for (auto _ : state)
    {
        engine::Result<MapLayout> layout = MakeMap(picture, data);
        if (!layout)
        {
            state.SkipWithError(layout.Error().c_str());
            return;
        }
        tiles = layout->tiles.size();
        benchmark::DoNotOptimize(layout->tiles.data());
    }
    state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(BM_MapMaker64x64)->Unit(benchmark::kMillisecond);

void BM_MapNavRebuildWorld2(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    engine::Result<MapLayout> layout = LoadMapLayout(game::ShippedAssetDir() / "maps" / "World2.json");
    if (!layout)
    {
        state.SkipWithError(layout.Error().c_str());
        return;
    }
    for (MapTileData& tile : layout->tiles)
        tile.State = UnlockItemState::AVAILABLE;
    engine::World world;
    BuildMap(*layout, *world.CreateObject("Level"), MapParts{});
    MapNavSurface* surface = world.FindObjectsAssignableTo<MapNavSurface>().front();
    for (auto _ : state)
        benchmark::DoNotOptimize(surface->BuildNavMesh());
    state.counters["tiles"] = static_cast<double>(layout->tiles.size());
}
BENCHMARK(BM_MapNavRebuildWorld2)->Unit(benchmark::kMillisecond);
} // namespace
