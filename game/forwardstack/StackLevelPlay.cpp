/*
 * Drives forward-stack levels frame by frame through the headless runner and prints one result
 * line for each. A level passes through two waits, first until the watch reports being in a level,
 * then until it delivers a result; either may run out of frames. Continue then leads from one
 * result to the next level, so it belongs between two calls of PlayNext.
 */
#include "game/forwardstack/StackLevelPlay.h"

#include "engine/core/Headless.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/forwardstack/StackRun.h"
#include "game/modes/GameModes.h"
#include "game/ui/ButtonNames.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <optional>

namespace game
{
namespace
{
const char* RunState(const StackRun* run)
{
    if (!run)
        return "no level";
    switch (run->State())
    {
    case StackRun::Outcome::Waiting:
        return "waiting for the start";
    case StackRun::Outcome::Running:
        return "running";
    case StackRun::Outcome::Won:
        return "won";
    case StackRun::Outcome::Lost:
        return "lost";
    }
    return "";
}
} // namespace

StackLevelPlay::StackLevelPlay(GameSession& session, engine::HeadlessRunner& runner,
                               const SimOptions& options)
    : m_Session(session), m_Runner(runner), m_Options(options),
      m_Player(session.World(), options.bot, options.seed), m_Watch(session)
{
}

// Wraps a plain level result with what is counted in the world at that moment, so call it while
// the level's objects are still there.
StackResult StackLevelPlay::Counted(LevelResult level) const
{
    return CountedStackResult(m_Session.World(), std::move(level));
}

engine::Result<StackResult> StackLevelPlay::PlayNext()
{
    // Turns the time limit into frames, rounding up: 10 seconds at a step of 0.25 is 40 frames.
    // Both waits below get the full limit, so one call can last twice as long.
    const int limit = static_cast<int>(std::ceil(m_Options.levelSeconds / m_Runner.FrameStep()));
    // Other goals hold still during the first wait and act only once the watch is in a level.
    const bool actsBeforeStart = m_Player.Goal() == BotGoal::Monkey;
    if (!m_Watch.InLevel() && !m_Runner.RunUntil(
                                  [&]
                                  {
                                      if (actsBeforeStart)
                                          m_Player.Act();
                                      (void)m_Watch.Observe();
                                      return m_Watch.InLevel();
                                  },
                                  limit))
        return engine::Result<StackResult>::Failure(
            "no level became ready to start (no start button within the time limit)");
    std::optional<LevelResult> result;
    m_Runner.RunUntil(
        [&]
        {
            // The player's taps land in the next frame: both look at the same screen.
            const engine::ShownButtons shown(m_Session.World());
            m_Player.Act(shown);
            result = m_Watch.Observe(shown);
            return result.has_value();
        },
        limit);
    // The second wait's return value isn't needed: an empty result means that the frames ran out.
    if (result)
        return engine::Result<StackResult>::Success(Counted(*result));
    // Records which phase the run hung in, or "no level" when no run is found.
    const std::string state = RunState(m_Session.World().FindObjectOfType<StackRun>());
    StackResult stuck = Counted(m_Watch.Abandon());
    stuck.level.seed = m_Options.seed;
    stuck.level.stuckIn = state;
    return engine::Result<StackResult>::Success(std::move(stuck));
}

void StackLevelPlay::Continue(const StackResult& result)
{
    engine::World& world = m_Session.World();
    if (result.level.stuck)
    {
        // A stuck level has no end screen to tap, so loading the active scene again is the way on.
        if (const engine::Scene* scene = world.ActiveScene())
            world.LoadScene(scene->BuildIndex());
        m_Runner.Run(2);
        return;
    }
    // The monkey finds the end screen's buttons through its own random taps in the next PlayNext.
    if (m_Player.Goal() == BotGoal::Monkey)
        return;
    m_Player.Tap(result.level.won ? ButtonNames::NEXT_LEVEL : ButtonNames::RETRY);
    m_Runner.Run(2);
}

// Returns 2 at once when a level never becomes ready. A stuck level doesn't stop the loop; it is
// counted and decides the exit code at the end.
int PlayForwardStackLevels(GameSession& session, engine::HeadlessRunner& runner, const SimOptions& options)
{
    StackLevelPlay play(session, runner, options);
    int stuck = 0;
    for (int played = 0; played < options.levels; ++played)
    {
        engine::Result<StackResult> result = play.PlayNext();
        if (!result)
        {
            std::fprintf(stderr, "tarvix sim: %s\n", result.Error().c_str());
            return 2;
        }
        // Skipped after the last level, which leaves the session where that level ended.
        if (played + 1 < options.levels)
            play.Continue(*result);
        std::cout << StackOutcomeLine(*result) << std::endl;
        if (result->level.stuck)
        {
            ++stuck;
            std::fprintf(stderr, "tarvix sim: level %d did not end within %g s (seed %u, the level %s)\n",
                         result->level.level, options.levelSeconds, options.seed,
                         result->level.stuckIn.c_str());
        }
    }
    return stuck > 0 ? SIM_EXIT_STUCK : 0;
}

} // namespace game

namespace game
{

int RunForwardStackSim(SimContext& context)
{
    return PlayForwardStackLevels(context.session, context.runner, context.options);
}

} // namespace game
