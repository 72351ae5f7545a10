/*
 * Plays the shop floor with a bot for a number of game minutes and prints one line for each to
 * stdout, while messages go to stderr. Bad options and a failed start return their own exit codes.
 * A win bot that leaves zones or tiles unbought gets a message, but the run still returns 0.
 */
#include "game/idle/IdleSim.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "flow/IGameController.h"
#include "game/GameSession.h"
#include "game/idle/sim/IdleMapView.h"
#include "game/idle/sim/IdlePlay.h"
#include "game/modes/GameModes.h"
#include "game/sim/SimOptions.h"

#include <cstdio>
#include <iostream>

namespace game
{
namespace
{
std::string WorldLabel()
{
    auto* host = Tarvix::Tech::TarvixSDK::HasInstance() ? Tarvix::Tech::TarvixSDK::Instance() : nullptr;
    // The label is just for the message, so a missing host or controller falls back to plain
    // words.
    return host && host->Controller() ? host->Controller()->LevelLabel() : "the shop";
}
} // namespace

int RunIdleSim(SimContext& context)
{
    const SimOptions& options = context.options;
    if (options.minutes <= 0.0)
    {
        std::fprintf(stderr, "tarvix sim: the idle mode plays by the minute: give --minutes M\n");
        return 2;
    }
    IdlePlay play(context.session.World(), context.runner, options.bot, options.seed);
    if (const engine::Status started = play.Start(); !started)
    {
        std::fprintf(stderr, "tarvix sim: the shop floor did not start: %s\n", started.Error().c_str());
        return SIM_EXIT_STUCK;
    }
    // Rounds a part minute up to a whole one: 0.5 becomes 1.499 and plays 1 minute, 1.5 becomes
    // 2.499 and plays 2, and 2.0 becomes 2.999 and stays 2.
    const int minutes = static_cast<int>(options.minutes + 0.999);
    for (int minute = 1; minute <= minutes; ++minute)
        std::cout << play.PlayMinute().Line() << std::endl;
    const IdleShopView& view = play.View();
    const int tiles = OpenTileCount(view.World());
    const int tilesTotal = TileCount(view.World());
    // In a world without tiles both tile counts are 0, so the tile test is false and the zones
    // alone decide; the message then leaves the tiles out.
    if (options.bot == BotGoal::Win && (view.ZonesUnlocked() < view.ZonesTotal() || tiles < tilesTotal))
    {
        const std::string floor =
            tilesTotal > 0 ? " and " + std::to_string(tiles) + " of " + std::to_string(tilesTotal) + " tiles"
                           : "";
        std::fprintf(stderr, "tarvix sim: %s: %d of %d zones%s bought after %d minutes\n",
                     WorldLabel().c_str(), view.ZonesUnlocked(), view.ZonesTotal(), floor.c_str(), minutes);
    }
    return 0;
}

} // namespace game
