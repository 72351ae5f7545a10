/*
 * Plays runner levels without a window and prints one JSON line for each attempt. RunRunnerSim
 * waits until the LevelWatch is in a level, lets the bot or the monkey act every frame until the
 * watch gives a result or the frame limit runs out, then prints and moves on to the next attempt.
 * A level that runs out of frames is abandoned as stuck and its scene loaded again.
 * RunnerLevelLine writes the same kind of line for a level played outside this loop.
 */
#include "game/runner/RunnerSim.h"

#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Headless.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "game/GameSession.h"
#include "game/modes/GameModes.h"
#include "game/runner/RunnerBot.h"
#include "game/runner/RunnerMonkey.h"
#include "game/runner/RunnerOutcome.h"
#include "game/runner/RunnerPayout.h"
#include "game/sim/LevelResult.h"
#include "game/sim/LevelWatch.h"
#include "game/sim/OutcomeJson.h"
#include "game/sim/SimOptions.h"
#include "game/ui/ButtonNames.h"
#include "states/StateRegistry.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>

namespace game
{
namespace
{
using namespace Tarvix::Tech;

// Counts the jumps told on the bus while it listens.
class JumpCount
{
public:
    JumpCount()
    {
        if (EventManager* bus = Bus())
            bus->StartListening(Bindings::Events::OnCharacterJump, TarvixEvent::Of(this, &JumpCount::Heard));
    }
    ~JumpCount()
    {
        if (EventManager* bus = Bus())
            bus->StopListening(Bindings::Events::OnCharacterJump, TarvixEvent::Of(this, &JumpCount::Heard));
    }
    // The bus knows the listener by its address, so a copy would not be subscribed and its
    // destructor would unsubscribe something that never listened.
    JumpCount(const JumpCount&) = delete;
    JumpCount& operator=(const JumpCount&) = delete;

    int count = 0;

private:
    static EventManager* Bus()
    {
        return TarvixSDK::HasInstance() ? TarvixSDK::Instance()->GetManager<EventManager>() : nullptr;
    }
    void Heard(const std::any&) { ++count; }
};

// "RunnerPlayerIdleScan", or what holds the level up when there is no runner.
std::string RunnerState(const engine::World& world)
{
    const auto* runner = world.FindObjectOfType<RunnerPlayerController>(true);
    if (!runner)
        return "no runner";
    const std::optional<std::type_index> state = runner->CurrentState();
    // A controller without a state is either not enabled yet, which means the level has not
    // started, or enabled but not in any state.
    if (!state)
        return runner->Enabled() ? "no state" : "waiting for the start";
    const StateClassInfo* info = StateRegistry::Instance().FindByType(*state);
    const std::string name = info ? info->fullName : std::string(state->name());
    // Keeps what follows the last colon: "Tech::RunnerPlayerIdleScan" gives
    // "RunnerPlayerIdleScan". Without a colon, rfind returns npos, adding 1 wraps to 0 and the
    // whole name stays.
    return name.substr(name.rfind(':') + 1);
}

class RunnerPlayer
{
public:
    // The bot and the monkey both take m_Fingers, so it must stay declared before them. Both are
    // built whatever the goal, but Act drives only one.
    RunnerPlayer(engine::World& world, const SimOptions& options)
        : m_Fingers(world), m_Bot(world, m_Fingers, options.bot, options.seed),
          m_Monkey(world, m_Fingers, options.seed), m_Monkeying(options.bot == BotGoal::Monkey)
    {
    }
    void Act()
    {
        if (m_Monkeying)
            m_Monkey.Act();
        else
            m_Bot.Act();
    }
    bool Monkeying() const { return m_Monkeying; }
    RunnerBot& Bot() { return m_Bot; }

private:
    engine::ScriptedFingers m_Fingers;
    RunnerBot m_Bot;
    RunnerMonkey m_Monkey;
    bool m_Monkeying;
};
} // namespace

std::string RunnerOutcomeLine(const LevelResult& level, const RunnerLevelResult& runner)
{
    nlohmann::ordered_json own{{"jumps", runner.jumps}};
    // Left out entirely when unset, rather than written as 0, so a reader can tell "no count" from
    // "no presses".
    if (runner.holds)
        own["holds"] = *runner.holds;
    own["cause"] = runner.cause;
    return OutcomeJson(level, own).dump();
}

int RunRunnerSim(SimContext& context)
{
    const SimOptions& options = context.options;
    engine::World& world = context.session.World();
    engine::HeadlessRunner& runner = context.runner;
    // The time limit in frames, rounded up: 1 second at a step of 0.3 gives 4. It bounds the wait
    // for a level and the level itself separately.
    const int limit = static_cast<int>(std::ceil(options.levelSeconds / runner.FrameStep()));
    RunnerPlayer player(world, options);
    LevelWatch watch(context.session);
    int stuck = 0;
    for (int played = 0; played < options.levels; ++played)
    {
        // The monkey plays from the end screen on: its taps there lead to the next level.
        if (!watch.InLevel() && !runner.RunUntil(
                                    [&]
                                    {
                                        if (player.Monkeying())
                                            player.Act();
                                        (void)watch.Observe();
                                        // Observe is called for the progress it makes in the
                                        // watch; its result is dropped because no attempt is being
                                        // measured yet.
                                        return watch.InLevel();
                                    },
                                    limit))
        {
            std::fprintf(stderr,
                         "tarvix sim: no runner level became ready to start (no start button within the "
                         "time limit)\n");
            // Without a level to start, further attempts would fail in the same way, so the whole
            // run ends. Lines already printed stand.
            return 2;
        }
        // Lives for one pass of the loop, so every attempt counts its jumps from zero.
        JumpCount jumps;
        // The bot's count runs on across levels, so an attempt's share is a difference: 12 before
        // and 17 after make 5.
        const int holdsBefore = player.Bot().Holds();
        std::optional<LevelResult> result;
        runner.RunUntil(
            [&]
            {
                player.Act();
                result = watch.Observe();
                return result.has_value();
            },
            limit);
        RunnerLevelResult own;
        own.jumps = jumps.count;
        own.holds = player.Bot().Holds() - holdsBefore;
        // Read before the scene is loaded again, while the component of this attempt is still
        // there.
        if (const RunnerOutcome* outcome = world.FindObjectOfType<RunnerOutcome>())
            own.cause = outcome->DeathCause();
        // The frame limit ran out first. The result is then made by Abandon, and the seed and the
        // runner's state are added to show where it hung.
        if (!result)
        {
            const std::string state = RunnerState(world);
            result = watch.Abandon();
            result->seed = options.seed;
            result->stuckIn = state;
        }
        // Results go to stdout and messages to stderr, so the JSON stays readable by line. endl
        // flushes, so a finished attempt is out before the next begins.
        std::cout << RunnerOutcomeLine(*result, own) << std::endl;
        if (result->stuck)
        {
            ++stuck;
            std::fprintf(stderr,
                         "tarvix sim: runner level %d did not end within %g s (seed %u, the runner in %s)\n",
                         result->level, options.levelSeconds, options.seed, result->stuckIn.c_str());
        }
        // The last attempt needs no following level, so nothing is tapped or loaded after it.
        if (played + 1 == options.levels)
            break;
        // A stuck level has shown no end screen to tap, so the active scene is loaded again by its
        // build index, after the time manager is reset.
        if (result->stuck)
        {
            if (auto* time = TarvixSDK::Instance()->GetManager<TimeManager>())
                time->ResetTime();
            if (const engine::Scene* scene = world.ActiveScene())
                world.LoadScene(scene->BuildIndex());
            runner.Run(2);
        }
        else if (!player.Monkeying())
        {
            // A loss taps retry instead of moving on, and that new attempt also uses up one of
            // options.levels. The monkey gets no tap here; it finds its own way in the wait above.
            player.Bot().Tap(result->won ? ButtonNames::NEXT_LEVEL : ButtonNames::RETRY);
            runner.Run(2); // the tap lands and the scene is loaded again
        }
    }
    // Lost levels do not fail the run; only stuck ones change the exit code.
    return stuck > 0 ? SIM_EXIT_STUCK : 0;
}

std::string RunnerLevelLine(const engine::World& world, const LevelResult& result)
{
    RunnerLevelResult own;
    // The payout's own count stands in for JumpCount, which had to be listening from the start.
    // Without a payout the jumps stay 0.
    if (const RunnerPayout* payout = world.FindObjectOfType<RunnerPayout>())
        own.jumps = payout->Jumps();
    if (const RunnerOutcome* outcome = world.FindObjectOfType<RunnerOutcome>())
        own.cause = outcome->DeathCause();
    return RunnerOutcomeLine(result, own);
}

} // namespace game
