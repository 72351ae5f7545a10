// The soak: simulated hours at 60 frames per second across every shipped mode, played level after
// level by seeded bots through the real screens (a quarter of the levels lost on purpose, so the
// retry path runs too). At each level's start screen it samples the process's resident memory and
// the counts that must not grow: scene objects, routines, tweens and event-bus listeners.
//
// Figures: the memory slope after the first hour (MiB per simulated hour; goal at most 1), the
// memory at start and end, and how many scenes started with a count above that of their level's first
// start (goal 0).
// Length: TARVIX_SOAK_HOURS simulated hours (default 0.1 so the full bench run stays short):
//     TARVIX_SOAK_HOURS=24 ./build/bench/tarvix_bench --benchmark_filter=Soak
#include "ScratchDir.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIFind.h"
#include "flow/HCController.h"
#include "game/GameSession.h"
#include "game/sim/LevelPlay.h"
#include "game/sim/SimMode.h"
#include "game/ui/ButtonNames.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace
{
constexpr double FRAMES_PER_HOUR = 60.0 * 3600.0;

double SoakHours()
{
    const char* text = std::getenv("TARVIX_SOAK_HOURS");
    const double hours = text ? std::atof(text) : 0.1;
    return hours > 0.0 ? hours : 0.1;
}

double ResidentMiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Counts
{
    std::size_t objects = 0;
    std::size_t routines = 0;
    int tweens = 0;
    std::size_t listeners = 0;

    bool Above(const Counts& first) const
    {
        return objects > first.objects || routines > first.routines || tweens > first.tweens ||
               listeners > first.listeners;
    }
};

Counts Sample(engine::World& world)
{
    Counts counts;
    for (engine::Scene* scene : world.OpenScenes())
        counts.objects += scene->ObjectCount();
    counts.routines = world.Routines().Count();
    counts.tweens = engine::TweenManager::Of(world).ActiveCount();
    if (Tarvix::Tech::TarvixSDK::HasInstance())
        if (auto* bus = Tarvix::Tech::TarvixSDK::Instance()->GetManager<Tarvix::Tech::EventManager>())
            counts.listeners = bus->ListenerCount();
    return counts;
}

struct MemorySample
{
    double hours;
    double mib;
};

// Least-squares slope of memory over simulated time, from `fromHours` on.
double SlopeFrom(const std::vector<MemorySample>& samples, double fromHours)
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const MemorySample& s : samples)
    {
        if (s.hours < fromHours)
            continue;
        n += 1;
        sx += s.hours;
        sy += s.mib;
        sxx += s.hours * s.hours;
        sxy += s.hours * s.mib;
    }
    const double denominator = n * sxx - sx * sx;
    return n >= 2 && denominator > 0 ? (n * sxy - sx * sy) / denominator : 0.0;
}

std::vector<game::SimMode> ShippedModes()
{
    std::vector<game::SimMode> modes;
    std::stringstream names(game::KnownSimModes());
    for (std::string name; std::getline(names >> std::ws, name, ',');)
        if (const auto mode = game::ParseSimMode(name))
            modes.push_back(*mode);
    return modes;
}

std::string ModeName(game::SimMode mode)
{
    std::stringstream names(game::KnownSimModes());
    for (std::string name; std::getline(names >> std::ws, name, ',');)
        if (game::ParseSimMode(name) == mode)
            return name;
    return "";
}

void BM_Soak(benchmark::State& state)
{
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const double hours = SoakHours();
    const std::vector<game::SimMode> modes = ShippedModes();
    std::vector<MemorySample> memory;
    std::map<const void*, Counts> baselines; // per level configuration
    long levels = 0;
    long scenesAbove = 0;
    long frames = 0;
    for (auto _ : state)
    {
        for (std::size_t m = 0; m < modes.size(); ++m)
        {
            bench::ScratchDir dir;
            game::GameSession session(dir.Path());
            game::SimOptions options;
            options.mode = ModeName(modes[m]);
            options.seed = 20261225u + static_cast<std::uint32_t>(m);
            engine::World& world = session.World();
            engine::HeadlessRunner runner(world, options.frameStep);
            session.Start(0);
            game::LevelPlay play(session, runner, options);
            std::mt19937 goals(options.seed);
            const long modeFrames =
                static_cast<long>(hours * FRAMES_PER_HOUR / static_cast<double>(modes.size()));
            const long startFrame = frames;
            while (world.GetTime().frameCount < modeFrames)
            {
                if (!runner.RunUntil([&]
                                     { return engine::FindButton(world, game::ButtonNames::TAP_TO_START); },
                                     static_cast<int>(options.levelSeconds / options.frameStep)))
                {
                    state.SkipWithError("no level became ready to start");
                    return;
                }
                // Each level has its own objects and listeners: a scene is compared with the first time
                // its level was ready, so whatever an earlier scene left behind shows up.
                const Counts now = Sample(world);
                const Tarvix::Tech::HCController* controller = Tarvix::Tech::HCController::Instance();
                const void* level = controller ? controller->CurrentLevelConfig() : nullptr;
                const auto [seen, isFirst] = baselines.emplace(level, now);
                if (!isFirst && now.Above(seen->second) && ++scenesAbove <= 5)
                    std::fprintf(
                        stderr,
                        "soak: level %d above its first start: objects %zu/%zu routines %zu/%zu tweens "
                        "%d/%d listeners %zu/%zu\n",
                        controller->CurrentLevelNumber(), now.objects, seen->second.objects, now.routines,
                        seen->second.routines, now.tweens, seen->second.tweens, now.listeners,
                        seen->second.listeners);
                memory.push_back(
                    {static_cast<double>(startFrame + world.GetTime().frameCount) / FRAMES_PER_HOUR,
                     ResidentMiB()});

                play.GetBot().SetGoal(goals() % 4 == 0 ? game::BotGoal::Lose : game::BotGoal::Win);
                const auto result = play.PlayNext();
                if (!result)
                {
                    state.SkipWithError(result.Error().c_str());
                    return;
                }
                ++levels;
                play.Continue(*result);
            }
            frames += world.GetTime().frameCount;
            session.Close();
        }
    }
    const double slopeFrom = hours > 2.0 ? 1.0 : hours / 2.0; // the first hour fills the caches
    state.counters["sim_hours"] = static_cast<double>(frames) / FRAMES_PER_HOUR;
    state.counters["levels"] = static_cast<double>(levels);
    state.counters["levels_compared"] = static_cast<double>(baselines.size());
    state.counters["rss_first_MiB"] = memory.empty() ? 0.0 : memory.front().mib;
    state.counters["rss_last_MiB"] = memory.empty() ? 0.0 : memory.back().mib;
    state.counters["slope_MiB_per_h"] = SlopeFrom(memory, slopeFrom);
    state.counters["slope_from_h"] = slopeFrom;
    state.counters["scenes_above_first"] = static_cast<double>(scenesAbove);
    // A dozen points of the memory curve, for the eye.
    for (double h = 0; !memory.empty() && h <= memory.back().hours; h += std::max(hours / 12.0, 1e-9))
        for (const MemorySample& s : memory)
            if (s.hours >= h)
            {
                std::fprintf(stderr, "soak: %6.2f h  %7.2f MiB\n", s.hours, s.mib);
                break;
            }
}
BENCHMARK(BM_Soak)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
} // namespace
