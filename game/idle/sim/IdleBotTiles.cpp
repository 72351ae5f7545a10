// The bot's tile step: in a tiled world it buys the floor too, walking onto a tile group's pad and
// standing there while the pad takes one coin a frame.
#include "game/idle/sim/IdleBot.h"
#include "game/idle/sim/IdleMapView.h"

#include <algorithm>

namespace game
{
namespace
{
constexpr double TILE_PATIENCE = 1.5; // seconds without a coin moving before it gives up
}

bool IdleBot::ChooseTile(double now, int zonePrice)
{
    std::vector<TileGroupOnSale> groups = TileGroupsOnSale(m_View.World());
    if (groups.empty())
        return false;
    const auto cheapest = std::min_element(
        groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.remaining < b.remaining; });
    // A zone no dearer comes first: it earns, the floor only makes room.
    if (cheapest->remaining >= zonePrice || m_View.Coins() < cheapest->remaining)
        return false;
    m_TileGroup = cheapest->group;
    Begin(Task::Tile, cheapest->pad, now);
    return true;
}

bool IdleBot::TileDone(double quiet) const
{
    const std::vector<TileGroupOnSale> groups = TileGroupsOnSale(m_View.World());
    const bool onSale = std::any_of(groups.begin(), groups.end(),
                                    [&](const TileGroupOnSale& g) { return g.group == m_TileGroup; });
    return !onSale || quiet > TILE_PATIENCE;
}

} // namespace game
