/*
 * Decides each frame who moves the finger. The monkey goal hands the whole frame to SlashMonkey;
 * otherwise the level loop's buttons come first and SlashBot plays when none was tapped.
 */
#include "game/sim/Bot.h"

#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/UIFind.h"
#include "game/sim/SlashBot.h"
#include "game/sim/SlashMonkey.h"

namespace game
{

// The taps helper keeps references to the fingers and the random source, so both must stay
// declared before it in the class.
Bot::Bot(engine::World& world, BotGoal goal, std::uint32_t seed, SimMode mode)
    : m_World(world), m_Goal(goal), m_Fingers(std::make_unique<engine::ScriptedFingers>(world)),
      m_Random(seed), m_Taps(world, *m_Fingers, m_Random)
{
    switch (mode)
    {
    case SimMode::Slash:
        m_Slash = std::make_unique<SlashBot>(world, *m_Fingers, goal);
        m_Monkey = std::make_unique<SlashMonkey>(world, *m_Fingers, seed);
        break;
    }
}

Bot::~Bot() = default;

void Bot::SetGoal(BotGoal goal)
{
    // The monkey is built whatever the goal, so a switch to or from it works in mid-run.
    m_Goal = goal;
    if (m_Slash)
        m_Slash->SetGoal(goal);
}

bool Bot::Tap(const std::string& name)
{
    return m_Taps.Tap(name);
}

void Bot::Act()
{
    if (m_Goal == BotGoal::Monkey)
    {
        if (m_Monkey)
            m_Monkey->Act();
        return;
    }
    Act(engine::ShownButtons(m_World));
}

void Bot::Act(const engine::ShownButtons& shown)
{
    if (m_Goal == BotGoal::Monkey)
    {
        if (m_Monkey)
            m_Monkey->Act();
        return;
    }
    // Steps still pending also hold the reaction time, since Waiting() counts down only when it is
    // called.
    if (m_Fingers->HasPending())
        return;
    if (!m_Taps.Waiting() && m_Taps.StartOrChooseReward(shown))
        return;
    if (m_Slash)
        m_Slash->Act();
}

} // namespace game
