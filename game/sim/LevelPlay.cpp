#include "game/sim/LevelPlay.h"

#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Headless.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/ui/ButtonNames.h"

#include <cmath>

namespace game
{

LevelPlay::LevelPlay(GameSession& session, engine::HeadlessRunner& runner, const SimOptions& options)
    : m_Session(session), m_Runner(runner), m_Options(options),
      m_Bot(session.World(), options.bot, options.seed, ParseSimMode(options.mode).value_or(SimMode::Slash)),
      m_Watch(session)
{
}

LevelPlay::~LevelPlay() = default;

engine::Result<LevelResult> LevelPlay::PlayNext()
{
    const int limit = static_cast<int>(std::ceil(m_Options.levelSeconds / m_Runner.FrameStep()));
    // The monkey plays from the end screen on: its taps there lead to the next level.
    const bool actsBeforeStart = m_Bot.Goal() == BotGoal::Monkey;
    if (!m_Watch.InLevel() && !m_Runner.RunUntil(
                                  [&]
                                  {
                                      if (actsBeforeStart)
                                          m_Bot.Act();
                                      (void)m_Watch.Observe();
                                      return m_Watch.InLevel();
                                  },
                                  limit))
        return engine::Result<LevelResult>::Failure(
            "no level became ready to start (no start button within the time limit)");
    std::optional<LevelResult> result;
    m_Runner.RunUntil(
        [&]
        {
            // The bot's taps land in the next frame: both look at the same screen.
            const engine::ShownButtons shown(m_Session.World());
            m_Bot.Act(shown);
            result = m_Watch.Observe(shown);
            return result.has_value();
        },
        limit);
    if (!result)
    {
        result = m_Watch.Abandon();
        result->seed = m_Options.seed;
    }
    return engine::Result<LevelResult>::Success(std::move(*result));
}

void LevelPlay::Continue(const LevelResult& result)
{
    if (result.stuck)
    {
        // Nothing on the screen leads on: start the level again, as closing the game would, at
        // normal speed (the stuck level may have held time still).
        engine::World& world = m_Session.World();
        if (auto* time = Tarvix::Tech::TarvixSDK::Instance()->GetManager<Tarvix::Tech::TimeManager>())
            time->ResetTime();
        if (const engine::Scene* scene = world.ActiveScene())
            world.LoadScene(scene->BuildIndex());
        m_Runner.Run(2);
        return;
    }
    if (m_Bot.Goal() == BotGoal::Monkey)
        return;
    m_Bot.Tap(result.won ? ButtonNames::NEXT_LEVEL : ButtonNames::RETRY);
    m_Runner.Run(2); // the tap lands and the scene is loaded again
}

} // namespace game
