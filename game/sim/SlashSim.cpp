/*
 * Plays a run of levels with no person at the screen and prints a line for each to standard
 * output, while diagnostics go to standard error. For each level it plays, moves on if another
 * follows, lets the optional shop bot buy, and copies the bot's figures into the result before
 * printing it. An error ends the run at once; a stuck level is only counted and decides the exit
 * code.
 */
#include "game/sim/SlashSim.h"

#include "engine/core/Headless.h"
#include "game/GameSession.h"
#include "game/modes/GameModes.h"
#include "game/sim/LevelPlay.h"
#include "game/sim/LevelResult.h"
#include "game/sim/ShopBot.h"
#include "game/sim/SimOptions.h"

#include <cstdio>
#include <iostream>
#include <optional>

namespace game
{

int RunSlashSim(SimContext& context)
{
    const SimOptions& options = context.options;
    LevelPlay play(context.session, context.runner, options);
    std::optional<ShopBot> shopper;
    if (options.shop)
        shopper.emplace(context.session.World(), context.runner);
    int stuck = 0;
    for (int played = 0; played < options.levels; ++played)
    {
        engine::Result<LevelResult> result = play.PlayNext();
        if (!result)
        {
            std::fprintf(stderr, "tarvix sim: %s\n", result.Error().c_str());
            // Leaves without the coin summary; the lines of earlier levels are already out.
            return 2;
        }
        int rank = 0;
        if (shopper)
            rank = shopper->RankAfterLevel(result->won);
        // With 3 levels, played = 0 and 1 move on and shop; after played = 2 there is no next
        // start screen, so only the report is filled in.
        const bool more = played + 1 < options.levels;
        if (more)
            play.Continue(*result);
        if (shopper)
        {
            // At the next level's start screen: the row and the shop button are there.
            if (more)
                shopper->Shop(result->level, result->won);
            const ShopReport report = shopper->Report(rank);
            result->balance = report.balance;
            result->upgrades = report.upgrades;
            result->rank = report.rank;
        }
        std::cout << OutcomeLine(*result) << std::endl;
        if (result->stuck)
        {
            ++stuck;
            std::fprintf(stderr,
                         "tarvix sim: level %d did not end within %g s (seed %u, the character in %s)\n",
                         result->level, options.levelSeconds, options.seed, result->stuckIn.c_str());
        }
    }
    if (shopper)
        std::fprintf(stderr, "tarvix sim: coins credited %ld, spent %ld, held %d\n", shopper->Credited(),
                     shopper->Spent(), shopper->Held());
    return stuck > 0 ? SIM_EXIT_STUCK : 0;
}

std::string SlashLevelLine(const engine::World&, const LevelResult& result)
{
    return OutcomeLine(result);
}

} // namespace game
