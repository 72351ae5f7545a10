#pragma once
// What a slash-action level holds, counted off the scene: its enemies, those of them dead, and
// the combat areas cleared.
namespace engine
{
class World;
}

namespace game
{

struct SlashCensus
{
    int enemies = 0;
    int killed = 0;
    int areasCleared = 0;
    int areas = 0;
};

SlashCensus CountSlashLevel(const engine::World& world);

} // namespace game
