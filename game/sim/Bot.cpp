#include "game/sim/Bot.h"

#include <algorithm>

#include "Modules/UI-Module/MultiplierMeter.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFind.h"
#include "game/scenes/GameScreens.h"
#include "game/sim/SlashBot.h"
#include "game/sim/SlashMonkey.h"
#include "game/ui/ButtonNames.h"

namespace game
{

Bot::Bot(engine::World& world, BotGoal goal, std::uint32_t seed, SimMode mode)
    : m_World(world), m_Goal(goal), m_Fingers(std::make_unique<engine::ScriptedFingers>(world)),
      m_Random(seed)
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
    m_Goal = goal;
    if (m_Slash)
        m_Slash->SetGoal(goal);
}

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

bool Bot::ChooseReward()
{
    const engine::Button* claim = engine::FindButton(m_World, ButtonNames::CLAIM_MULTIPLIER);
    const Tarvix::Tech::MultiplierMeter* meter = FindMultiplierMeter(m_World);
    if (!claim || !meter || meter->IsStopped())
        return false;
    if (!claim->IsInteractable()) // no ad to watch
        return Tap(ButtonNames::NO_THANKS);
    // Stop the needle on the richest sector.
    int best = 0;
    for (const Tarvix::Tech::Zone& zone : meter->zones)
        best = std::max(best, zone.multiplier);
    return meter->GetActiveMultipier() == best && Tap(ButtonNames::CLAIM_MULTIPLIER);
}

void Bot::Act()
{
    if (m_Goal == BotGoal::Monkey)
    {
        if (m_Monkey)
            m_Monkey->Act();
        return;
    }
    if (m_Fingers->HasPending())
        return;
    if (m_Cooldown > 0)
        --m_Cooldown;
    else if (Tap(ButtonNames::TAP_TO_START) || ChooseReward())
        return;
    if (m_Slash)
        m_Slash->Act();
}

} // namespace game
