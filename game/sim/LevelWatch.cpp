/*
 * Recognises where levels begin and end from the buttons on screen, polled once per frame, and
 * gathers each level's figures into one result. Observe() opens a level on the start button, notes
 * the first end screen, and closes the level through Finish(), which takes the coin, census and
 * event figures. The bus is listened to only between those two points, to stamp the moment of the
 * decision. Abandon() closes a level by the same path and then overrides the outcome.
 */
#include "game/sim/LevelWatch.h"

#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/MultiplierMeter.h"
#include "engine/analytics/EventLog.h"
#include "engine/analytics/LocalSdks.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UIFind.h"
#include "game/GameSession.h"
#include "game/levels/CoinAward.h"
#include "game/levels/SlashCensus.h"
#include "game/scenes/GameScreens.h"
#include "game/ui/ButtonNames.h"
#include "slash/Player.h"
#include "states/StateRegistry.h"

namespace game
{
namespace
{
Tarvix::Tech::EventManager* Bus()
{
    return Tarvix::Tech::TarvixSDK::FindManager<Tarvix::Tech::EventManager>();
}

// "PlayerGoToTracer", or what holds the level up when there is no character.
std::string CharacterState(const engine::World& world)
{
    const Tarvix::Tech::Player* player = world.FindObjectOfType<Tarvix::Tech::Player>();
    if (!player)
        return "no character";
    const std::optional<std::type_index> state = player->CurrentState();
    if (!state)
        return "no state";
    const Tarvix::Tech::StateClassInfo* info = Tarvix::Tech::StateRegistry::Instance().FindByType(*state);
    const std::string name = info ? info->fullName : std::string(state->name());
    // Keeps what follows the last colon, so "A::B::Idle" gives "Idle". Without a colon rfind
    // returns npos, and npos + 1 wraps to 0, which keeps the whole name.
    return name.substr(name.rfind(':') + 1);
}
} // namespace

LevelWatch::LevelWatch(GameSession& session)
    : m_Session(session),
      m_LastRow(session.Sdks().Log().LastRowId()) // earlier sessions' rows are not reported
{
}

LevelWatch::~LevelWatch()
{
    // The subscription is bound to this object, so it must not outlive it when a level is still
    // open.
    Listen(false);
}

std::optional<LevelResult> LevelWatch::Observe()
{
    return Observe(engine::ShownButtons(m_Session.World()));
}

std::optional<LevelResult> LevelWatch::Observe(const engine::ShownButtons& shown)
{
    if (!m_InLevel)
    {
        // The frame that opens a level reports nothing; end screens are looked for from the next
        // call on.
        if (shown.Has(ButtonNames::TAP_TO_START))
            Begin();
        return std::nullopt;
    }
    // A retry button closes the level at once, with no wait for a reward; a next-level button
    // beside it makes it a win.
    if (shown.Has(ButtonNames::RETRY))
    {
        NoteEndScreen();
        return Finish(shown.Has(ButtonNames::NEXT_LEVEL));
    }
    const bool won = shown.Has(ButtonNames::NEXT_LEVEL);
    // NO_THANKS without NEXT_LEVEL means the reward is offered but not yet credited. The balance
    // is noted now and the level stays open until a later frame shows NEXT_LEVEL.
    if (won || shown.Has(ButtonNames::NO_THANKS))
        NoteEndScreen();
    if (won)
        return Finish(true);
    return std::nullopt;
}

double LevelWatch::LevelSeconds() const
{
    return m_InLevel ? m_Session.World().GetTime().unscaledTime - m_StartTime : 0.0;
}

void LevelWatch::Begin()
{
    engine::World& world = m_Session.World();
    m_InLevel = true;
    m_Current = LevelResult{};
    // Heard() writes only while this is negative, so -1 both marks the level undecided and arms
    // the listener. It has to be set before Listen(true).
    m_Current.outcomeFrame = -1;
    m_RewardOffered = false;
    Tarvix::Tech::TarvixSDK* host = Tarvix::Tech::TarvixSDK::Instance();
    Tarvix::Tech::IGameController* controller = host ? host->Controller() : nullptr;
    m_Current.level = controller ? controller->CurrentLevelNumber() : 0;
    m_Current.enemies = CountSlashLevel(world).enemies;
    m_StartFrame = world.GetTime().frameCount;
    m_StartTime = world.GetTime().unscaledTime;
    Listen(true);
}

void LevelWatch::NoteEndScreen()
{
    // Only the first call in a level counts. Later frames of the same end screen would otherwise
    // move its time and take a balance that may already include the reward.
    if (m_RewardOffered)
        return;
    engine::World& world = m_Session.World();
    m_RewardOffered = true;
    m_CoinsBeforeReward = CoinBalance();
    m_Current.endScreenFrame = world.GetTime().frameCount;
    m_Current.endScreenRealTime = world.GetTime().unscaledTime;
}

LevelResult LevelWatch::Finish(bool won)
{
    engine::World& world = m_Session.World();
    Listen(false);
    m_InLevel = false;
    // Does nothing if the end screen was already noted; otherwise, as for an abandoned level, this
    // moment stands in for it, so `frames` still has an end.
    NoteEndScreen();
    m_RewardOffered = false;
    LevelResult result = m_Current;
    result.won = won;
    result.frames = result.endScreenFrame - m_StartFrame;
    result.coins = CoinBalance();
    if (result.won)
    {
        // With 120 coins noted at the offer and 180 now, the reward is 60. A lost level keeps the
        // zeros from Begin().
        result.reward = result.coins - m_CoinsBeforeReward;
        if (const Tarvix::Tech::MultiplierMeter* meter = FindMultiplierMeter(world))
        {
            result.multiplier = meter->CreditedMultiplier();
            result.baseReward = meter->coinsEarnedInLevel;
        }
    }
    const SlashCensus census = CountSlashLevel(world);
    result.killed = census.killed;
    result.areas = census.areasCleared;
    for (const engine::EventRow& row : m_Session.Sdks().Log().Events(m_LastRow))
    {
        if (!row.name.empty()) // ids only: SDK start-up rows name nothing
            result.events.push_back(row.kind + ":" + row.name);
        // Advances past unnamed rows too, so the next level's query starts after everything read
        // here.
        m_LastRow = row.rowId;
    }
    return result;
}

LevelResult LevelWatch::Abandon()
{
    const std::string state = CharacterState(m_Session.World());
    // Finish() is told of a win if NEXT LEVEL can be found, so that the reward figures are filled
    // in; `won` is cleared afterwards because a stuck level counts as neither.
    LevelResult result = Finish(engine::FindButton(m_Session.World(), ButtonNames::NEXT_LEVEL) != nullptr);
    result.won = false;
    result.stuck = true;
    result.stuckIn = state;
    return result;
}

void LevelWatch::Listen(bool on)
{
    // Makes repeated calls harmless: Finish() and the destructor may both switch off. Without a
    // bus the flag stays as it was, so a later call tries again.
    if (on == m_Listening)
        return;
    Tarvix::Tech::EventManager* bus = Bus();
    if (!bus)
        return;
    auto subscription = Tarvix::Tech::TarvixEvent::Of(this, &LevelWatch::Heard);
    for (auto event :
         {Tarvix::Tech::Bindings::Events::OnPlayerWon, Tarvix::Tech::Bindings::Events::OnPlayerDead})
        if (on)
            bus->StartListening(event, subscription);
        else
            bus->StopListening(event, subscription);
    m_Listening = on;
}

void LevelWatch::Heard(const std::any&)
{
    // The first outcome stands: a win heard in frame 900 is not replaced by a death heard in frame
    // 950.
    if (m_Current.outcomeFrame >= 0)
        return;
    m_Current.outcomeFrame = engine::Time::FrameCount();
    m_Current.outcomeRealTime = engine::Time::UnscaledNow();
}

} // namespace game
