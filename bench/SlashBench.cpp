// The slash-action mode: building a long level from the shipped pieces, and the frame of a crowded
// combat area while the character dashes along a drawn path.
#include "ScratchDir.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Headless.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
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
    }
    state.counters["pieces"] = static_cast<double>(level->LevelObjectConfigurations.size());
    state.counters["enemies"] = game::CountSlashLevel(game.session.World()).enemies;
}
BENCHMARK(BM_BuildLevel_20Pieces)->Unit(benchmark::kMillisecond);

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

void BM_CombatArea50Enemies_DashFrame(benchmark::State& state)
{
    RunningGame game;
    if (!game.controller)
    {
        state.SkipWithError("no hyper-casual controller");
        return;
    }
    engine::World& world = game.session.World();
    game.controller->m_OverrideLevelConfig = CrowdedArena(game.list, 50);
    if (game.controller->m_OverrideLevelConfig->LevelObjectConfigurations.empty())
    {
        state.SkipWithError("the shipped pieces Start, Arena_Pair and Finish are needed");
        return;
    }
    // The scene again, now with the crowded level.
    const int gameScene = world.BuildIndexOf("GameScene");
    world.LoadScene(gameScene);
    game.runner.Run(2);
    game.runner.RunUntil([&] { return game.WaitsForStart(); }, 600);
    game::Bot bot(world, game::BotGoal::Win, 1);
    long dashFrames = 0;
    long episodes = 0;
    auto dashing = [&]
    {
        const Player* player = world.FindObjectOfType<Player>();
        return player && player->IsInState<PlayerSlashing>();
    };
    // A new episode once this one's area is clear or the character is out of the fight.
    auto episodeOver = [&]
    {
        const Player* player = world.FindObjectOfType<Player>();
        const game::SlashCensus census = game::CountSlashLevel(world);
        return !player || player->IsInState<PlayerDead>() || player->IsInState<PlayerWon>() ||
               (census.areas > 0 && census.areasCleared == census.areas);
    };
    for (auto _ : state)
    {
        state.PauseTiming();
        // Untimed: the run to the area, the touch and the drawing; the frames of the dash are timed.
        for (int guard = 0; !dashing() && guard < 100000; ++guard)
        {
            if (episodeOver() && !game.WaitsForStart())
            {
                world.LoadScene(gameScene);
                ++episodes;
            }
            bot.Act();
            world.Frame(FRAME_STEP);
        }
        state.ResumeTiming();
        world.Frame(FRAME_STEP);
        ++dashFrames;
    }
    state.counters["dash_frames"] = static_cast<double>(dashFrames);
    state.counters["episodes"] = static_cast<double>(episodes + 1);
    state.counters["enemies"] = game::CountSlashLevel(world).enemies;
}
BENCHMARK(BM_CombatArea50Enemies_DashFrame)->Unit(benchmark::kMicrosecond);
} // namespace
