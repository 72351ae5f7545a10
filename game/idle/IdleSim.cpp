#include "game/idle/IdleSim.h"

#include "engine/core/Headless.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Joystick.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/idle/IdleArcadeScene.h"
#include "game/idle/IdleShop.h"
#include "game/idle/sim/IdleBot.h"
#include "game/idle/sim/IdleMonkey.h"
#include "game/modes/GameModes.h"
#include "game/sim/SimOptions.h"
#include "game/ui/ButtonNames.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace game
{
namespace
{
constexpr double START_WAIT_SECONDS = 10.0;

float StickRadius(engine::World& world)
{
    const auto sticks = world.FindObjectsOfType<engine::Joystick>();
    return sticks.empty() ? 90.0f : sticks.front()->radius;
}

std::string MinuteLine(int minute, const IdleShopView& view)
{
    return "{\"minute\":" + std::to_string(minute) + ",\"coins\":" + std::to_string(view.Coins()) +
           ",\"zones\":" + std::to_string(view.ZonesUnlocked()) +
           ",\"customers_served\":" + std::to_string(view.CustomersServed()) +
           ",\"items_stocked\":" + std::to_string(view.ItemsStocked()) +
           ",\"bills\":" + std::to_string(view.BillsCollected()) + "}";
}
} // namespace

int RunIdleSim(SimContext& context)
{
    const SimOptions& options = context.options;
    engine::World& world = context.session.World();
    engine::HeadlessRunner& runner = context.runner;
    if (options.minutes <= 0.0)
    {
        std::fprintf(stderr, "tarvix sim: the idle mode plays by the minute: give --minutes M\n");
        return 2;
    }
    engine::ScriptedFingers fingers(world);
    // The start screen first, as a person taps it.
    const bool started = runner.RunUntil(
        [&]
        {
            if (auto centre = engine::FindButtonCenter(world, ButtonNames::TAP_TO_START))
            {
                fingers.Tap(engine::ScriptTime::Next(), *centre);
                return true;
            }
            return false;
        },
        static_cast<int>(START_WAIT_SECONDS / runner.FrameStep()));
    runner.Run(3);
    IdleShopView view(world);
    if (!started || !view.Ready())
    {
        std::fprintf(stderr, "tarvix sim: the shop floor did not start (is the world asset sound? see tarvix "
                             "validate)\n");
        return SIM_EXIT_STUCK;
    }
    const float radius = StickRadius(world);
    IdleBot bot(world, fingers, radius);
    IdleMonkey monkey(fingers, radius, options.seed);
    IdleIdler idler(world, fingers, radius);
    const int framesPerMinute = static_cast<int>(60.0 / runner.FrameStep() + 0.5);
    const int minutes = static_cast<int>(options.minutes + 0.999);
    for (int minute = 1; minute <= minutes; ++minute)
    {
        for (int frame = 0; frame < framesPerMinute; ++frame)
        {
            const double now = engine::Time::UnscaledNow();
            if (options.bot == BotGoal::Monkey)
                monkey.Act(now);
            else if (options.bot == BotGoal::Lose)
                idler.Act();
            else
                bot.Act(now);
            runner.Run(1);
        }
        std::cout << MinuteLine(minute, view) << std::endl;
    }
    if (options.bot == BotGoal::Win && view.ZonesUnlocked() < view.ZonesTotal())
        std::fprintf(stderr, "tarvix sim: %d of %d zones unlocked after %d minutes\n", view.ZonesUnlocked(),
                     view.ZonesTotal(), minutes);
    return 0;
}

} // namespace game
