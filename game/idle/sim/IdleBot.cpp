/*
 * Plays the shop as a chain of single tasks, each a spot on the floor to reach and stand on. Each
 * frame Act notes changes in the coins and the stack, asks Done whether the task is over, lets
 * Choose pick the next one if so, and hands the stick to Steer. Patience runs from m_LastChange,
 * which Act, Begin and the arrival in Steer all set, so a task ends by itself when the shop stops
 * responding.
 */
#include "game/idle/sim/IdleBot.h"

#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <climits>

namespace game
{
namespace
{
constexpr float ARRIVED = 0.35f;        // units from the spot
constexpr double WALK_LIMIT = 25.0;     // seconds before a task that never arrives is dropped
constexpr double SUPPLY_PATIENCE = 2.0; // seconds with nothing new before moving on
constexpr double STOCK_PATIENCE = 1.5;
constexpr double TILL_PATIENCE = 3.0;
constexpr double PAY_PATIENCE = 1.5;
constexpr int REPLAN_FRAMES = 10;

float FlatDistance(const glm::vec3& a, const glm::vec3& b)
{
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}
} // namespace

IdleBot::IdleBot(engine::World& world, engine::ScriptedFingers& fingers, float stickRadius)
    : m_View(world), m_Stick(fingers, stickRadius), m_Upgrades(world, fingers)
{
}

const char* IdleBot::TaskName() const
{
    switch (m_Task)
    {
    case Task::Supply:
        return "supply";
    case Task::Stock:
        return "stock";
    case Task::Till:
        return "till";
    case Task::Pay:
        return "pay";
    case Task::Tile:
        return "tile";
    case Task::Upgrade:
        return "upgrade";
    case Task::None:
        break;
    }
    return "none";
}

// A negative m_ArrivedAt means still walking, and a zero countdown makes the first walking step
// plan a fresh path instead of following the last task's corner.
void IdleBot::Begin(Task task, glm::vec3 spot, double now)
{
    m_Task = task;
    m_Spot = spot;
    m_TaskStart = now;
    m_ArrivedAt = -1.0;
    m_LastChange = now;
    m_PlanCountdown = 0;
}

// Tries the choices in a fixed order: tile group, zone, upgrade desk, shelves, till, supply. The
// first that applies starts its task and returns.
void IdleBot::Choose(double now)
{
    std::vector<ZoneOnSale> zones = m_View.ZonesOnSale();
    std::sort(zones.begin(), zones.end(),
              [](const auto& a, const auto& b) { return a.remaining < b.remaining; });
    // With no zone for sale, INT_MAX lets an affordable tile group win on its own. Otherwise the
    // group must be strictly cheaper: against a zone with 50 left, a group with 40 left wins and
    // one with 50 does not.
    if (ChooseTile(now, zones.empty() ? INT_MAX : zones.front().remaining))
        return;
    if (!zones.empty() && m_View.Coins() >= zones.front().remaining)
    {
        m_ZoneId = zones.front().id;
        Begin(Task::Pay, zones.front().position, now);
        return;
    }
    const std::optional<int> saving =
        zones.empty() ? std::nullopt : std::optional<int>(zones.front().remaining);
    if (const std::optional<glm::vec3> desk = m_Upgrades.DeskSpot();
        desk && m_Upgrades.Wanted(now, m_View.Coins(), saving))
    {
        m_Upgrades.Begin(now, saving);
        Begin(Task::Upgrade, *desk, now);
        return;
    }
    const std::vector<glm::vec3> shelves = m_View.ShelfSpots();
    // Allows one round of the shelves at a time: with three shelves that are all full, three tries
    // pass before the bot goes on to the till still carrying.
    if (m_View.Carried() > 0 && !shelves.empty() && m_ShelvesTried < static_cast<int>(shelves.size()))
    {
        // The modulo keeps the index in range if fewer shelves are standing than when it was set.
        const glm::vec3 spot = shelves[static_cast<std::size_t>(m_NextShelf) % shelves.size()];
        m_NextShelf = (m_NextShelf + 1) % static_cast<int>(shelves.size());
        ++m_ShelvesTried;
        Begin(Task::Stock, spot, now);
        return;
    }
    m_ShelvesTried = 0;
    const std::optional<glm::vec3> till = m_View.TillSpot();
    if (till && (m_StockedSinceTill || m_View.Carried() > 0))
    {
        m_StockedSinceTill = false;
        Begin(Task::Till, *till, now);
        return;
    }
    const std::vector<glm::vec3> supplies = m_View.SupplySpots();
    if (supplies.empty())
        return;
    // The nearest supply point.
    const glm::vec3 at = m_View.PlayerPosition();
    glm::vec3 best = supplies.front();
    for (const glm::vec3& s : supplies)
        if (FlatDistance(s, at) < FlatDistance(best, at))
            best = s;
    Begin(Task::Supply, best, now);
}

bool IdleBot::Done(double now) const
{
    if (m_Task == Task::None)
        return true;
    // Until arrival only the walk limit counts, since patience is about what happens on the spot.
    if (m_ArrivedAt < 0.0)
        return now - m_TaskStart > WALK_LIMIT;
    const double quiet = now - m_LastChange;
    switch (m_Task)
    {
    case Task::Supply:
        return m_View.Carried() >= m_View.CarryLimit() || quiet > SUPPLY_PATIENCE;
    case Task::Stock:
        return m_View.Carried() == 0 || quiet > STOCK_PATIENCE;
    case Task::Till:
        return quiet > TILL_PATIENCE;
    case Task::Pay:
    {
        const std::vector<ZoneOnSale> zones = m_View.ZonesOnSale();
        const bool onSale =
            std::any_of(zones.begin(), zones.end(), [&](const ZoneOnSale& z) { return z.id == m_ZoneId; });
        return !onSale || quiet > PAY_PATIENCE;
    }
    case Task::Tile:
        return TileDone(quiet);
    case Task::Upgrade:
        return m_Upgrades.Finished();
    case Task::None:
        break;
    }
    return true;
}

void IdleBot::Act(double now)
{
    if (!m_View.Ready())
    {
        m_Stick.Lift();
        return;
    }
    const int carried = m_View.Carried();
    const int coins = m_View.Coins();
    // Must come before Done, so that a coin or item moved since the last look restarts the
    // patience count.
    if (carried != m_SeenCarried || coins != m_SeenCoins)
    {
        if (m_Task == Task::Stock && carried < m_SeenCarried)
            m_StockedSinceTill = true;
        m_SeenCarried = carried;
        m_SeenCoins = coins;
        m_LastChange = now;
    }
    if (Done(now))
        Choose(now);
    Steer(now);
}

void IdleBot::Steer(double now)
{
    if (m_Task == Task::None)
    {
        m_Stick.Push(glm::vec2(0.0f));
        return;
    }
    const glm::vec3 at = m_View.PlayerPosition();
    const float left = FlatDistance(at, m_Spot);
    if (left <= ARRIVED)
    {
        // Happens once per task. Restarting the quiet count here keeps the walk out of it: a
        // six-second walk to the till would otherwise use up its 3 seconds of patience on arrival.
        if (m_ArrivedAt < 0.0)
        {
            m_ArrivedAt = now;
            m_LastChange = now;
        }
        if (m_Task == Task::Upgrade)
        {
            m_Stick.Lift(); // the thumb leaves the stick to tap the popup
            m_Upgrades.Shop(now, m_View.Coins());
            return;
        }
        m_Stick.Push(glm::vec2(0.0f));
        return;
    }
    if (--m_PlanCountdown <= 0)
    {
        m_PlanCountdown = REPLAN_FRAMES;
        engine::NavMeshPath path;
        // Heads straight for the spot when no path is found or no corner lies more than 0.2 away;
        // nearer corners, such as the path's own start, give no useful direction.
        m_Corner = m_Spot;
        if (engine::NavMesh::CalculatePath(at, m_Spot, path))
            for (const glm::vec3& corner : path.corners)
                if (FlatDistance(corner, at) > 0.2f)
                {
                    m_Corner = corner;
                    break;
                }
    }
    glm::vec2 direction(m_Corner.x - at.x, m_Corner.z - at.z);
    const float length = glm::length(direction);
    if (length <= 1e-4f)
    {
        m_Stick.Push(glm::vec2(0.0f));
        return;
    }
    // Full push on the way, easing off over the last unit so it stops on the spot.
    const float strength = std::clamp(left, 0.3f, 1.0f);
    // The strength follows the distance to the spot, not to the corner, so a corner far from the
    // spot is taken at full push: 3 units left gives 1.0, 0.5 gives half.
    m_Stick.Push(direction / length * strength);
}

} // namespace game
