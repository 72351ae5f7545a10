/*
 * Plays a number of drawing levels without a display and prints one JSON line for each. For each
 * level it first lets the bot act until the watch reports a level under way, then runs frames
 * until the watch yields a result or the frame limit is reached. What the scene shows is copied
 * every frame, because the result line needs it after the scene may have changed. Levels that run
 * out of time are counted and reloaded, and the count decides the exit code.
 */
#include "game/drawing/DrawingSim.h"

#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Headless.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/drawing/DrawingBall.h"
#include "game/drawing/DrawingBot.h"
#include "game/drawing/DrawingRound.h"
#include "game/modes/GameModes.h"
#include "game/sim/LevelResult.h"
#include "game/sim/LevelWatch.h"
#include "game/sim/OutcomeJson.h"
#include "game/sim/SimOptions.h"
#include "game/ui/ButtonNames.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>

namespace game
{
namespace
{
// What the drawing scene shows of a level once it has ended, read before the next one loads.
struct DrawingFacts
{
    float stroke = 0.0f;
    float tube = 0.0f;
    bool blocked = false;
    std::string cause;
    std::string state = "no scene";
};

// The state is refined step by step: no scene, a scene without a round, a round without a ball,
// and finally the ball's phase. Each later finding overwrites the earlier one, so the text names
// the furthest point reached and can tell where a level got stuck.
DrawingFacts ReadFacts(const engine::World& world)
{
    DrawingFacts facts;
    if (const engine::Scene* scene = world.ActiveScene(); scene && !world.FindObjectOfType<DrawingRound>())
        facts.state = "no drawing level in " + scene->Name();
    if (const DrawingRound* round = world.FindObjectOfType<DrawingRound>())
    {
        facts.stroke = round->StrokeLength();
        facts.tube = round->TubeLength();
        facts.blocked = round->TouchedBlocker();
        facts.state = round->Started() ? "started" : "waiting for the start";
        if (const DrawingBall* ball = round->Ball())
        {
            facts.cause = ball->DeathCause();
            const DrawingBall::Phase phase = ball->GetPhase();
            // Any phase other than waiting or rolling reads as done.
            facts.state = phase == DrawingBall::Phase::Waiting   ? "ball waiting"
                          : phase == DrawingBall::Phase::Rolling ? "ball rolling"
                                                                 : "ball done";
        }
    }
    return facts;
}

// Two decimals, so 3.14159 becomes 314.159, then 314, then 3.14. The value is widened to double
// before rounding; a rounded float would bring its own error into the JSON as extra digits.
double Rounded(float value)
{
    return std::round(static_cast<double>(value) * 100.0) / 100.0;
}

// The cause is blanked for a won level but kept for a lost or stuck one. The ordered JSON type
// keeps the fields in the order written here.
std::string DrawingLine(const LevelResult& result, const DrawingFacts& facts)
{
    return OutcomeJson(result, nlohmann::ordered_json{{"stroke", Rounded(facts.stroke)},
                                                      {"tube", Rounded(facts.tube)},
                                                      {"blocked", facts.blocked},
                                                      {"cause", result.won ? "" : facts.cause}})
        .dump();
}

// Loads the active scene again after a stuck level, so the next one starts from a fresh scene and
// not from the state that hung. The two frames run before the caller looks for a level again.
void Reload(GameSession& session, engine::HeadlessRunner& runner)
{
    if (auto* time = Tarvix::Tech::TarvixSDK::Instance()->GetManager<Tarvix::Tech::TimeManager>())
        time->ResetTime();
    engine::World& world = session.World();
    if (const engine::Scene* scene = world.ActiveScene())
        world.LoadScene(scene->BuildIndex());
    runner.Run(2);
}
} // namespace

int RunDrawingSim(SimContext& context)
{
    const SimOptions& options = context.options;
    engine::World& world = context.session.World();
    engine::HeadlessRunner& runner = context.runner;
    DrawingBot bot(world, options.bot, options.seed);
    LevelWatch watch(context.session);
    // Rounded up to whole frames: 10.1 s at a step of 0.25 s is 40.4, so 41 frames. The wait for a
    // start and the level itself each get this many.
    const int limit = static_cast<int>(std::ceil(options.levelSeconds / runner.FrameStep()));
    int stuck = 0;
    for (int played = 0; played < options.levels; ++played)
    {
        // Skipped when a level is already under way. The watch has to observe each frame here too,
        // since its view of the screen is what ends the wait.
        if (!watch.InLevel() && !runner.RunUntil(
                                    [&]
                                    {
                                        bot.Act();
                                        (void)watch.Observe();
                                        return watch.InLevel();
                                    },
                                    limit))
        {
            std::fprintf(stderr,
                         "tarvix sim: no level became ready to start (no start button within the time "
                         "limit)\n");
            return 2;
        }
        std::optional<LevelResult> result;
        DrawingFacts facts;
        runner.RunUntil(
            [&]
            {
                // The bot's taps land in the next frame: both look at the same screen.
                const engine::ShownButtons shown(world);
                bot.Act(shown);
                facts = ReadFacts(world); // before an end screen's button loads the next level
                result = watch.Observe(shown);
                return result.has_value();
            },
            limit);
        if (!result)
        {
            // Reached when the frame limit passed without a result. The seed and the last state
            // seen are added so that the stuck level can be played again and placed.
            result = watch.Abandon();
            result->seed = options.seed;
            result->stuckIn = facts.state;
        }
        std::cout << DrawingLine(*result, facts) << std::endl;
        if (result->stuck)
        {
            ++stuck;
            std::fprintf(stderr, "tarvix sim: level %d did not end within %g s (seed %u, %s)\n",
                         result->level, options.levelSeconds, options.seed, result->stuckIn.c_str());
            Reload(context.session, runner);
        }
        else if (played + 1 < options.levels && bot.Goal() != BotGoal::Monkey)
        {
            // Nothing is tapped after the last level, as no other follows. The monkey bot is left
            // out as well: it gets no directed tap and has to leave the end screen through its own
            // actions in the next wait.
            bot.Tap(result->won ? ButtonNames::NEXT_LEVEL : ButtonNames::RETRY);
            runner.Run(2);
        }
    }
    // One stuck level is enough for the stuck code, even if later ones ended normally; lost levels
    // do not change the exit code.
    return stuck > 0 ? SIM_EXIT_STUCK : 0;
}

// Reads the facts at the moment of the call, unlike the loop above, which keeps those of the
// latest frame; once another level has loaded, they would describe that one.
std::string DrawingLevelLine(const engine::World& world, const LevelResult& result)
{
    return DrawingLine(result, ReadFacts(world));
}

} // namespace game
