/*
 * Decides each frame who uses the one shared set of scripted fingers. The monkey goal hands
 * everything to the monkey; otherwise pending input finishes first, then a button tap may start,
 * and only then does the bot steer.
 */
#include "game/forwardstack/StackPlayer.h"

#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/UIFind.h"

namespace game
{

StackPlayer::StackPlayer(engine::World& world, BotGoal goal, std::uint32_t seed)
    : m_World(world), m_Goal(goal), m_Fingers(std::make_unique<engine::ScriptedFingers>(world)),
      m_Bot(std::make_unique<StackBot>(world, *m_Fingers, goal)),
      m_Monkey(std::make_unique<StackMonkey>(world, *m_Fingers, seed)), m_Random(seed),
      m_Taps(world, *m_Fingers, m_Random)
{
    // The bot's finger is lifted before a tap, so steering and tapping don't overlap.
    m_Taps.BeforeTap([this] { m_Bot->Lift(); });
}

StackPlayer::~StackPlayer() = default;

bool StackPlayer::Tap(const std::string& name)
{
    return m_Taps.Tap(name);
}

void StackPlayer::Act()
{
    if (m_Goal == BotGoal::Monkey)
    {
        m_Monkey->Act();
        return;
    }
    Act(engine::ShownButtons(m_World));
}

void StackPlayer::Act(const engine::ShownButtons& shown)
{
    if (m_Goal == BotGoal::Monkey)
    {
        m_Monkey->Act();
        return;
    }
    if (m_Fingers->HasPending())
        return;
    if (!m_Taps.Waiting() && m_Taps.StartOrChooseReward(shown))
        return;
    m_Bot->Act();
}

} // namespace game
