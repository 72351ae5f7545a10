#pragma once
#include <string>

namespace engine
{
class World;
}

namespace game
{
// Registers every scene of the game in build order: 0 the splash, 1 the first gameplay scene.
void InstallBuildList(engine::World& world);
// A build index from "3" or from a scene name; -1 when the world has no such scene.
int ResolveScene(const engine::World& world, const std::string& indexOrName);
} // namespace game
