#pragma once
// The forward-stack controller on its own root (it keeps itself across scene loads), with the
// shipped levels. A level list with problems is refused whole, each problem logged: the
// controller then says at the scene load that it has nothing to play.
namespace engine
{
class World;
}

namespace game
{

class StackController;

StackController* AddForwardStackController(engine::World& world);

} // namespace game
