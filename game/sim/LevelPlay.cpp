#include "game/sim/LevelPlay.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/analytics/EventLog.h"
#include "engine/analytics/LocalSdks.h"
#include "engine/core/Headless.h"
#include "engine/core/World.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/levels/CoinAward.h"
#include "game/levels/SlashCensus.h"
#include "game/ui/ButtonNames.h"

namespace game
{
namespace
{
bool Shown(const engine::World& world, const char* button)
{
    return engine::FindButton(world, button) != nullptr;
}

Tarvix::Tech::EventManager* Bus()
{
    Tarvix::Tech::TarvixSDK* host = Tarvix::Tech::TarvixSDK::Instance();
    return host ? host->GetManager<Tarvix::Tech::EventManager>() : nullptr;
}
} // namespace

LevelPlay::LevelPlay(GameSession& session, engine::HeadlessRunner& runner, const SimOptions& options)
    : m_Session(session), m_Runner(runner), m_Options(options),
      m_Bot(session.World(), options.bot, options.seed, ParseSimMode(options.mode).value_or(SimMode::Slash)),
      m_LastRow(session.Sdks().Log().LastRowId()) // earlier sessions' rows are not reported
{
}

LevelPlay::~LevelPlay() = default;

std::optional<LevelResult> LevelPlay::PlayNext(std::string& error)
{
    engine::World& world = m_Session.World();
    if (!m_Runner.RunUntil([&] { return Shown(world, ButtonNames::TAP_TO_START); },
                           m_Options.maxFramesPerLevel))
    {
        error = "no level became ready to start (no start button within the frame limit)";
        return std::nullopt;
    }
    LevelResult result;
    Tarvix::Tech::IGameController* controller = Tarvix::Tech::TarvixSDK::Instance()->Controller();
    result.level = controller ? controller->CurrentLevelNumber() : 0;
    const long startFrame = world.GetTime().frameCount;
    result.enemies = CountSlashLevel(world).enemies;

    // The moment the level is decided, heard on the bus as any other listener would.
    struct OutcomeListener
    {
        LevelPlay* play;
        void Heard(const std::any&)
        {
            if (play->m_OutcomeFrame < 0)
            {
                play->m_OutcomeFrame = engine::Time::FrameCount();
                play->m_OutcomeTime = engine::Time::UnscaledNow();
            }
        }
    } listener{this};
    m_OutcomeFrame = -1;
    auto subscription = Tarvix::Tech::TarvixEvent::Of(&listener, &OutcomeListener::Heard);
    if (auto* bus = Bus())
    {
        bus->StartListening(Tarvix::Tech::Bindings::Events::OnPlayerWon, subscription);
        bus->StartListening(Tarvix::Tech::Bindings::Events::OnPlayerDead, subscription);
    }
    const bool ended = m_Runner.RunUntil(
        [&]
        {
            m_Bot.Act();
            return Shown(world, ButtonNames::NEXT_LEVEL) || Shown(world, ButtonNames::RETRY);
        },
        m_Options.maxFramesPerLevel);
    if (auto* bus = Bus())
    {
        bus->StopListening(Tarvix::Tech::Bindings::Events::OnPlayerWon, subscription);
        bus->StopListening(Tarvix::Tech::Bindings::Events::OnPlayerDead, subscription);
    }
    if (!ended)
    {
        error = "level " + std::to_string(result.level) + " did not end within the frame limit";
        return std::nullopt;
    }
    result.won = Shown(world, ButtonNames::NEXT_LEVEL);
    result.endScreenFrame = world.GetTime().frameCount;
    result.endScreenRealTime = world.GetTime().unscaledTime;
    result.outcomeFrame = m_OutcomeFrame;
    result.outcomeRealTime = m_OutcomeTime;
    result.frames = result.endScreenFrame - startFrame;
    result.coins = CoinBalance();
    const SlashCensus census = CountSlashLevel(world);
    result.killed = census.killed;
    result.areas = census.areasCleared;
    for (const engine::EventRow& row : m_Session.Sdks().Log().Events(m_LastRow))
    {
        if (!row.name.empty()) // ids only: SDK start-up rows name nothing
            result.events.push_back(row.kind + ":" + row.name);
        m_LastRow = row.rowId;
    }
    return result;
}

void LevelPlay::Continue(const LevelResult& result)
{
    m_Bot.Tap(result.won ? ButtonNames::NEXT_LEVEL : ButtonNames::RETRY);
    m_Runner.Run(2); // the tap lands and the scene is loaded again
}

} // namespace game
