#include "game/sim/Bot.h"

#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/UIFind.h"
#include "game/ui/ButtonNames.h"

namespace game
{

Bot::Bot(engine::World& world, BotGoal goal, std::uint32_t seed)
    : m_World(world), m_Goal(goal), m_Fingers(std::make_unique<engine::ScriptedFingers>(world)),
      m_Random(seed)
{
}

Bot::~Bot() = default;

bool Bot::Tap(const std::string& name)
{
    const std::optional<glm::vec2> at = engine::FindButtonCenter(m_World, name);
    if (!at)
        return false;
    m_Fingers->Tap(engine::ScriptTime::Next(), *at);
    std::uniform_int_distribution<int> reaction(6, 14);
    m_Cooldown = reaction(m_Random);
    return true;
}

void Bot::Act()
{
    if (m_Cooldown > 0 || m_Fingers->HasPending())
    {
        --m_Cooldown;
        return;
    }
    // The buttons a person would press, most specific first. A losing bot never taps the target.
    if (Tap(ButtonNames::TAP_TO_START))
        return;
    if (m_Goal == BotGoal::Win && Tap(ButtonNames::COIN_TARGET))
        return;
}

} // namespace game
