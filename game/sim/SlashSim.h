#pragma once
// The slash mode's headless player: levels played by the slash bots, one JSON line each.
#include <string>

namespace engine
{
class World;
}

namespace game
{
struct LevelResult;
struct SimContext;

int RunSlashSim(SimContext& context);
// OutcomeLine: the watch already counted what a slash level shows.
std::string SlashLevelLine(const engine::World& world, const LevelResult& result);

} // namespace game
