#pragma once
// The persistent host that the splash scene carries: TarvixSDK with its managers in
// initialisation order (DBManager first), and the persistent canvas with the game's screens.
namespace engine
{
class World;
}

namespace game
{
void BuildPersistentHost(engine::World& world);
}
