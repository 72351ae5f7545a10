/*
 * Drives a headless game from the start screen through minutes of play. Start has to succeed
 * first: it taps the button, checks the floor and creates the players and the world taps. After
 * that PlayMinute and PlayUntil repeat one step, ActOnce to schedule input and then one runner
 * frame. ActOnce lets the world taps go first and passes the frame to the player the goal calls
 * for only when they have nothing to do.
 */
#include "game/idle/sim/IdlePlay.h"

#include "Modules/SDK-Module/TarvixSDK.h"
#include "flow/IGameController.h"

#include "engine/core/Headless.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UIFind.h"
#include "game/idle/sim/IdleMapView.h"
#include "game/ui/ButtonNames.h"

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
} // namespace

// The values are all integers, so the JSON needs no quoting or escaping.
std::string IdleMinute::Line() const
{
    return "{\"minute\":" + std::to_string(minute) + ",\"coins\":" + std::to_string(coins) +
           ",\"zones\":" + std::to_string(zones) +
           ",\"customers_served\":" + std::to_string(customersServed) +
           ",\"items_stocked\":" + std::to_string(itemsStocked) + ",\"bills\":" + std::to_string(bills) +
           ",\"tiles\":" + std::to_string(tiles) + ",\"upgrades\":" + std::to_string(upgrades) +
           ",\"world\":" + std::to_string(world) + "}";
}

IdlePlay::IdlePlay(engine::World& world, engine::HeadlessRunner& runner, BotGoal goal, std::uint32_t seed)
    : m_World(world), m_Runner(runner), m_Goal(goal), m_Seed(seed),
      m_Fingers(std::make_unique<engine::ScriptedFingers>(world)), m_View(world)
{
}

IdlePlay::~IdlePlay() = default;

engine::Status IdlePlay::Start()
{
    // Stops at the first check that finds the button. The limit is time divided by frame step: 10
    // seconds at 1/60 is about 600 frames.
    const bool tapped = m_Runner.RunUntil(
        [&]
        {
            const auto centre = engine::FindButtonCenter(m_World, ButtonNames::TAP_TO_START);
            if (centre)
                m_Fingers->Tap(engine::ScriptTime::Next(), *centre);
            return centre.has_value();
        },
        static_cast<int>(START_WAIT_SECONDS / m_Runner.FrameStep()));
    // The tap has only been scheduled at this point, so frames must pass before the floor can be
    // asked for.
    m_Runner.Run(3);
    if (!tapped)
        return engine::Status::Failure("the start screen never showed TAP TO START");
    if (!m_View.Ready())
        return engine::Status::Failure(
            "no shop floor was built (is the world asset sound? see tarvix validate)");
    MakePlayers();
    m_WorldTaps = std::make_unique<IdleWorldTaps>(m_World, *m_Fingers, m_Goal == BotGoal::Win);
    return engine::Status::Success();
}

void IdlePlay::MakePlayers()
{
    // The players before let go of the stick as they go.
    m_Bot.reset();
    m_Monkey.reset();
    m_Idler.reset();
    const float radius = StickRadius(m_World);
    m_Bot = std::make_unique<IdleBot>(m_World, *m_Fingers, radius);
    m_Monkey = std::make_unique<IdleMonkey>(*m_Fingers, radius, m_Seed);
    m_Idler = std::make_unique<IdleIdler>(m_World, *m_Fingers, radius);
}

void IdlePlay::ActOnce()
{
    // Before a successful Start there are no players, and the step does nothing.
    if (!m_Bot)
        return;
    // Between worlds the screens come first; the players start afresh on the new floor.
    const bool onScreens = m_WorldTaps->Act();
    // True only on the first frame of the screens, so the players are rebuilt once per visit and
    // not on each frame it lasts.
    if (onScreens && !m_OnScreens)
        MakePlayers();
    m_OnScreens = onScreens;
    if (onScreens)
        return;
    const double now = engine::Time::UnscaledNow();
    if (m_Goal == BotGoal::Monkey)
        m_Monkey->Act(now);
    else if (m_Goal == BotGoal::Lose)
        m_Idler->Act();
    else
        m_Bot->Act(now);
}

IdleMinute IdlePlay::PlayMinute()
{
    // Adding 0.5 rounds to the nearest frame: a quotient of 3599.99 still makes 3600, where
    // truncation alone would lose one.
    const int frames = static_cast<int>(60.0 / m_Runner.FrameStep() + 0.5);
    for (int frame = 0; frame < frames; ++frame)
    {
        ActOnce();
        m_Runner.Run(1);
    }
    ++m_Minute;
    return Snapshot();
}

bool IdlePlay::PlayUntil(const std::function<bool()>& done, int maxFrames)
{
    for (int frame = 0; frame < maxFrames; ++frame)
    {
        ActOnce();
        m_Runner.Run(1);
        // A condition that already holds still costs one frame, and a maxFrames of 0 returns false
        // without asking.
        if (done())
            return true;
    }
    return false;
}

IdleMinute IdlePlay::Snapshot() const
{
    IdleMinute m;
    m.minute = m_Minute;
    m.coins = m_View.Coins();
    m.zones = m_View.ZonesUnlocked();
    m.customersServed = m_View.CustomersServed();
    m.itemsStocked = m_View.ItemsStocked();
    m.bills = m_View.BillsCollected();
    m.tiles = OpenTileCount(m_World);
    m.upgrades = m_View.UpgradesBought();
    // Without the SDK or a controller the world number stays 0.
    if (Tarvix::Tech::TarvixSDK::HasInstance())
        if (const auto* controller = Tarvix::Tech::TarvixSDK::Instance()->Controller())
            m.world = controller->CurrentLevelNumber();
    return m;
}

} // namespace game
