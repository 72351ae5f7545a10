// The slash-action mode: building a long level from the shipped pieces, and the frame of a crowded
// combat area while the character dashes along a drawn path, beside Bullet alone stepping the same
// bodies.
#include "BulletTwin.h"
#include "ScratchDir.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UIFind.h"
#include "flow/HCController.h"
#include "flow/HCLevelConfig.h"
#include "game/GameSession.h"
#include "game/levels/SlashCensus.h"
#include "game/levels/SlashLevelList.h"
#include "game/sim/Bot.h"
#include "game/templates/CatalogueKeys.h"
#include "game/templates/PieceTemplate.h"
#include "game/ui/ButtonNames.h"
#include "slash/Player.h"
#include "slash/states/PlayerDead.h"
#include "slash/states/PlayerSlashing.h"
#include "slash/states/PlayerWon.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace
{
using namespace Tarvix::Tech;

constexpr double FRAME_STEP = 1.0 / 60.0;

// The game running headless, up to the first level standing in the gameplay scene.
struct RunningGame
{
    bench::ScratchDir dir;
    game::GameSession session{dir.Path()};
    engine::HeadlessRunner runner{session.World(), FRAME_STEP};
    HCController* controller = nullptr;
    game::SlashLevelList list;

    RunningGame()
    {
        engine::Log::SetConsoleLevel(engine::LogLevel::Error);
        session.Start(0);
        runner.RunUntil([&] { return WaitsForStart(); }, 600);
        controller = dynamic_cast<HCController*>(TarvixSDK::Instance()->Controller());
        std::vector<std::string> errors;
        if (controller)
            list = game::LoadSlashLevelList(game::ShippedSlashDir(), *controller->GameConfig(), errors);
    }
    ~RunningGame() { session.Close(); }

    bool WaitsForStart() { return engine::FindButton(session.World(), game::ButtonNames::TAP_TO_START); }
};

// `count` pieces of the shipped levels, each level's pieces in order but its finish, then a finish.
std::shared_ptr<HCLevelConfig> LongLevel(const game::SlashLevelList& list, std::size_t count)
{
    auto config = std::make_shared<HCLevelConfig>();
    std::vector<HCLevelConfig::Configuration> middle;
    for (const game::SlashLevel& level : list.levels)
    {
        const auto& pieces = level.config->LevelObjectConfigurations;
        middle.insert(middle.end(), pieces.begin(), pieces.end() - 1);
    }
    if (middle.empty() || list.levels.empty())
        return config;
    for (std::size_t i = 0; config->LevelObjectConfigurations.size() + 1 < count; ++i)
        config->LevelObjectConfigurations.push_back(middle[i % middle.size()]);
    config->LevelObjectConfigurations.push_back(list.levels.front().config->LevelObjectConfigurations.back());
    return config;
}

void BM_BuildLevel_20Pieces(benchmark::State& state)
{
    RunningGame game;
    if (!game.controller || game.list.levels.empty())
    {
        state.SkipWithError("no hyper-casual controller or no shipped levels");
        return;
    }
    const std::shared_ptr<HCLevelConfig> level = LongLevel(game.list, 20);
    for (auto _ : state)
    {
        // Each build replaces the previous "Level" at once.
        engine::SceneObject* root = level->BuildLevel(*game.controller);
        benchmark::DoNotOptimize(root);
        // As in the game, frames run between builds: the new level's components start.
        state.PauseTiming();
        game.session.World().Frame(FRAME_STEP);
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(level->LevelObjectConfigurations.size());
    state.counters["enemies"] = game::CountSlashLevel(game.session.World()).enemies;
}
BENCHMARK(BM_BuildLevel_20Pieces)->Unit(benchmark::kMillisecond);

// Builds back to back with no frame between: every replaced level leaves while the components of
// the last one still wait for their Start, so each removal must be as cheap as the first.
void BM_BuildLevel_20Pieces_NoFrames(benchmark::State& state)
{
    RunningGame game;
    if (!game.controller || game.list.levels.empty())
    {
        state.SkipWithError("no hyper-casual controller or no shipped levels");
        return;
    }
    const std::shared_ptr<HCLevelConfig> level = LongLevel(game.list, 20);
    for (auto _ : state)
        benchmark::DoNotOptimize(level->BuildLevel(*game.controller));
}
BENCHMARK(BM_BuildLevel_20Pieces_NoFrames)->Unit(benchmark::kMillisecond);

// The shipped two-enemy arena, crowded with `count` melee enemies in rows across the combat area.
std::shared_ptr<HCLevelConfig> CrowdedArena(const game::SlashLevelList& list, int count)
{
    auto config = std::make_shared<HCLevelConfig>();
    const auto start = list.pieces.find("Start");
    const auto arena = list.pieces.find("Arena_Pair");
    const auto finish = list.pieces.find("Finish");
    if (start == list.pieces.end() || arena == list.pieces.end() || finish == list.pieces.end() ||
        !arena->second->combatArea)
        return config;
    auto crowded = std::make_shared<game::SlashPiece>(*arena->second);
    crowded->name = "Arena_Crowd";
    crowded->objects.clear();
    const game::PieceBox& area = crowded->combatArea->trigger;
    // On top of the piece's ground.
    const float floor = crowded->ground.empty()
                            ? 0.0f
                            : crowded->ground.front().center.y + crowded->ground.front().size.y * 0.5f;
    const int columns = 5;
    const int rows = (count + columns - 1) / columns;
    for (int i = 0; i < count; ++i)
    {
        HCLevelObject::ObjectConfiguration enemy;
        enemy.ObjectKey = game::CatalogueKeys::ENEMY_DEFAULT;
        const float x = (static_cast<float>(i % columns) / (columns - 1) - 0.5f) * (area.size.x - 3.5f);
        const float z =
            (static_cast<float>(i / columns) / std::max(1, rows - 1) - 0.5f) * (area.size.z - 6.0f);
        enemy.PositionOffset = glm::vec3(area.center.x + x, floor, area.center.z + 2.0f + z);
        enemy.RotationOffset = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 1, 0));
        crowded->objects.push_back(enemy);
    }
    for (const auto& piece :
         {start->second, std::shared_ptr<const game::SlashPiece>(crowded), finish->second})
    {
        HCLevelConfig::Configuration configuration;
        configuration.LevelObject = game::MakePieceTemplate(piece);
        config->LevelObjectConfigurations.push_back(configuration);
    }
    return config;
}

// The game in the crowded arena, with a bot that plays it.
struct CrowdedGame
{
    RunningGame game;
    engine::World& world = game.session.World();
    int gameScene = -1;
    std::unique_ptr<game::Bot> bot;
    long episodes = 1;

    // An empty string when ready, else why not.
    std::string Start()
    {
        if (!game.controller)
            return "no hyper-casual controller";
        game.controller->m_OverrideLevelConfig = CrowdedArena(game.list, 50);
        if (game.controller->m_OverrideLevelConfig->LevelObjectConfigurations.empty())
            return "the shipped pieces Start, Arena_Pair and Finish are needed";
        // The scene again, now with the crowded level.
        gameScene = world.BuildIndexOf("GameScene");
        world.LoadScene(gameScene);
        game.runner.Run(2);
        game.runner.RunUntil([&] { return game.WaitsForStart(); }, 600);
        bot = std::make_unique<game::Bot>(world, game::BotGoal::Win, 1);
        return {};
    }

    bool Dashing() const
    {
        const Player* player = world.FindObjectOfType<Player>();
        return player && player->IsInState<PlayerSlashing>();
    }

    // A new episode once this one's area is clear or the character is out of the fight.
    bool EpisodeOver() const
    {
        const Player* player = world.FindObjectOfType<Player>();
        const game::SlashCensus census = game::CountSlashLevel(world);
        return !player || player->IsInState<PlayerDead>() || player->IsInState<PlayerWon>() ||
               (census.areas > 0 && census.areasCleared == census.areas);
    }

    // The run to the area, the touch and the drawing, up to the first frame of a dash.
    void PlayUntilDashing()
    {
        for (int guard = 0; !Dashing() && guard < 100000; ++guard)
        {
            if (EpisodeOver() && !game.WaitsForStart())
            {
                world.LoadScene(gameScene);
                ++episodes;
            }
            bot->Act();
            world.Frame(FRAME_STEP);
        }
    }
};

// How many dash frames each combat benchmark times: the same frames of the same play for both, so
// their ratio compares like with like. TARVIX_DASH_FRAMES asks for fewer under a profiler
// (bench/combat_callgrind.sh).
int DashFrames()
{
    const char* text = std::getenv("TARVIX_DASH_FRAMES");
    const int frames = text ? std::atoi(text) : 0;
    return frames > 0 ? frames : 1500;
}

// The slowest tenth of the frames starts here.
double Percentile90(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const std::size_t at = values.size() * 9 / 10;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

// Out of line and named, so a profiler can count the timed frames alone
// (valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*TimedDashFrame*').
[[gnu::noinline]] void TimedDashFrame(engine::World& world)
{
    world.Frame(FRAME_STEP);
    benchmark::ClobberMemory(); // not a tail call: the profiler sees the frame end here
}

void BM_CombatArea50Enemies_DashFrame(benchmark::State& state)
{
    CrowdedGame crowded;
    if (const std::string problem = crowded.Start(); !problem.empty())
    {
        state.SkipWithError(problem.c_str());
        return;
    }
    std::vector<double> frameMicroseconds;
    frameMicroseconds.reserve(static_cast<std::size_t>(state.max_iterations)); // no growth while timed
    for (auto _ : state)
    {
        state.PauseTiming(); // only the frames of the dash are timed
        crowded.PlayUntilDashing();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        TimedDashFrame(crowded.world);
        frameMicroseconds.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["dash_frames"] = static_cast<double>(frameMicroseconds.size());
    state.counters["p90_us"] = Percentile90(frameMicroseconds);
    state.counters["episodes"] = static_cast<double>(crowded.episodes);
    state.counters["enemies"] = game::CountSlashLevel(crowded.world).enemies;
}
BENCHMARK(BM_CombatArea50Enemies_DashFrame)->Unit(benchmark::kMicrosecond)->Iterations(DashFrames());

// As TimedDashFrame (--toggle-collect='*TimedRawSteps*').
[[gnu::noinline]] void TimedRawSteps(bench::BulletTwin& raw, int steps, float seconds)
{
    for (int i = 0; i < steps; ++i)
        raw.Step(seconds);
    benchmark::ClobberMemory();
}

// Bullet alone with the same bodies in the same dash frames: after each (untimed) frame of the
// game, a raw Bullet world takes the poses of the engine's objects and steps as often as that
// frame stepped. The dash frame's mean over this one's is what the engine adds around Bullet.
void BM_CombatArea50Enemies_RawBulletStep(benchmark::State& state)
{
    CrowdedGame crowded;
    if (const std::string problem = crowded.Start(); !problem.empty())
    {
        state.SkipWithError(problem.c_str());
        return;
    }
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Find(crowded.world);
    if (!physics)
    {
        state.SkipWithError("the game scene has no physics");
        return;
    }
    bench::BulletTwin raw(physics->Native().getGravity());
    const engine::TimeState& time = crowded.world.GetTime();
    long steps = 0;
    long moved = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        crowded.PlayUntilDashing();
        const double before = time.fixedTime;
        crowded.world.Frame(FRAME_STEP);
        const int frameSteps = static_cast<int>(std::lround((time.fixedTime - before) / time.fixedDeltaTime));
        moved += raw.Follow(physics->Native());
        state.ResumeTiming();
        TimedRawSteps(raw, frameSteps, time.fixedDeltaTime);
        steps += frameSteps;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["steps_per_frame"] = static_cast<double>(steps) / frames;
    state.counters["moved_per_frame"] = static_cast<double>(moved) / frames;
    state.counters["objects"] = raw.Count();
}
BENCHMARK(BM_CombatArea50Enemies_RawBulletStep)->Unit(benchmark::kMicrosecond)->Iterations(DashFrames());
} // namespace
