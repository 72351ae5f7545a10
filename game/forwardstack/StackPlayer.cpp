#include "game/forwardstack/StackPlayer.h"

#include "Modules/UI-Module/MultiplierMeter.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFind.h"
#include "game/scenes/GameScreens.h"
#include "game/ui/ButtonNames.h"

#include <algorithm>

namespace game
{

StackPlayer::StackPlayer(engine::World& world, BotGoal goal, std::uint32_t seed)
    : m_World(world), m_Goal(goal), m_Fingers(std::make_unique<engine::ScriptedFingers>(world)),
      m_Bot(std::make_unique<StackBot>(world, *m_Fingers, goal)),
      m_Monkey(std::make_unique<StackMonkey>(world, *m_Fingers, seed)), m_Random(seed)
{
}

StackPlayer::~StackPlayer() = default;

bool StackPlayer::Tap(const std::string& name)
{
    const std::optional<glm::vec2> at = engine::FindButtonCenter(m_World, name);
    if (!at)
        return false;
    m_Bot->Lift();
    m_Fingers->Tap(engine::ScriptTime::Next(), *at);
    m_Cooldown = std::uniform_int_distribution<int>(6, 14)(m_Random); // a person's reaction time
    return true;
}

bool StackPlayer::ChooseReward()
{
    const engine::Button* claim = engine::FindButton(m_World, ButtonNames::CLAIM_MULTIPLIER);
    const Tarvix::Tech::MultiplierMeter* meter = FindMultiplierMeter(m_World);
    if (!claim || !meter || meter->IsStopped())
        return false;
    if (!claim->IsInteractable()) // no ad to watch
        return Tap(ButtonNames::NO_THANKS);
    int best = 0;
    for (const Tarvix::Tech::Zone& zone : meter->zones)
        best = std::max(best, zone.multiplier);
    return meter->GetActiveMultipier() == best && Tap(ButtonNames::CLAIM_MULTIPLIER);
}

void StackPlayer::Act()
{
    if (m_Goal == BotGoal::Monkey)
    {
        m_Monkey->Act();
        return;
    }
    if (m_Fingers->HasPending())
        return;
    if (m_Cooldown > 0)
        --m_Cooldown;
    else if (Tap(ButtonNames::TAP_TO_START) || ChooseReward())
        return;
    m_Bot->Act();
}

} // namespace game
