#include "game/idle/IdleSim.h"

#include "game/GameSession.h"
#include "game/idle/sim/IdlePlay.h"
#include "game/modes/GameModes.h"
#include "game/sim/SimOptions.h"

#include <cstdio>
#include <iostream>

namespace game
{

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
    const int minutes = static_cast<int>(options.minutes + 0.999);
    for (int minute = 1; minute <= minutes; ++minute)
        std::cout << play.PlayMinute().Line() << std::endl;
    const IdleShopView& view = play.View();
    if (options.bot == BotGoal::Win && view.ZonesUnlocked() < view.ZonesTotal())
        std::fprintf(stderr, "tarvix sim: %d of %d zones bought after %d minutes\n", view.ZonesUnlocked(),
                     view.ZonesTotal(), minutes);
    return 0;
}

} // namespace game
