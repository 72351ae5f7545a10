#pragma once
// The slash mode's headless player: levels played by the slash bots, one JSON line each.
namespace game
{
struct SimContext;

int RunSlashSim(SimContext& context);

} // namespace game
