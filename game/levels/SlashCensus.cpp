#include "game/levels/SlashCensus.h"

#include "engine/core/World.h"
#include "idlearcade/InteractionArea.h"
#include "slash/Enemy.h"

namespace game
{

SlashCensus CountSlashLevel(const engine::World& world)
{
    SlashCensus census;
    // Inactive ones count too: a level may hide what it placed until later.
    for (const Tarvix::Tech::Enemy* enemy : world.FindObjectsAssignableTo<Tarvix::Tech::Enemy>(true))
    {
        ++census.enemies;
        if (enemy->IsDead())
            ++census.killed;
    }
    for (const Tarvix::Tech::InteractionArea* area :
         world.FindObjectsAssignableTo<Tarvix::Tech::InteractionArea>(true))
    {
        ++census.areas;
        if (area->IsInteractionAreaClear())
            ++census.areasCleared;
    }
    return census;
}

} // namespace game
