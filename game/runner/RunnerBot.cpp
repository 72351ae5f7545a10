#include "game/runner/RunnerBot.h"

#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "Modules/UI-Module/MultiplierMeter.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFind.h"
#include "game/runner/RunnerOutcome.h"
#include "game/scenes/GameScreens.h"
#include "game/ui/ButtonNames.h"

#include <algorithm>
#include <vector>

namespace game
{

RunnerBot::RunnerBot(engine::World& world, engine::ScriptedFingers& fingers, BotGoal goal, std::uint32_t seed)
    : m_World(world), m_Fingers(fingers), m_Goal(goal), m_Forecast(world), m_Random(seed)
{
}

bool RunnerBot::Tap(const char* name)
{
    const std::optional<glm::vec2> at = engine::FindButtonCenter(m_World, name);
    if (!at)
        return false;
    m_Fingers.Tap(engine::ScriptTime::Next(), *at);
    m_Cooldown = std::uniform_int_distribution<int>(6, 14)(m_Random);
    return true;
}

bool RunnerBot::ChooseReward()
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

void RunnerBot::Act()
{
    if (m_Fingers.HasPending())
        return;
    const RunnerOutcome* outcome = m_World.FindObjectOfType<RunnerOutcome>();
    const auto* runner = m_World.FindObjectOfType<Tarvix::Tech::RunnerPlayerController>();
    const bool running = runner && runner->Enabled() && outcome && !outcome->IsOver();
    if (!running)
    {
        SetHolding(false);
        if (m_Cooldown > 0)
            --m_Cooldown;
        else
            (void)(Tap(ButtonNames::TAP_TO_START) || ChooseReward());
        return;
    }
    Steer();
}

void RunnerBot::Steer()
{
    using Plan = HazardForecast::Plan;
    // Go on as it does or change now; either kept to the horizon or changed back after a while.
    // Keeping comes first: of two clear plans a person keeps doing what it does.
    std::vector<Plan> plans;
    for (bool heldFirst : {IsHolding(), !IsHolding()})
    {
        plans.push_back({heldFirst, HazardForecast::HORIZON});
        for (float at = PLAN_STEP; at < HazardForecast::HORIZON; at += PLAN_STEP)
            plans.push_back({heldFirst, at});
    }
    std::optional<std::size_t> chosen;
    float chosenHit = 0.0f;
    for (std::size_t i = 0; i < plans.size(); ++i)
    {
        const std::optional<float> hit = m_Forecast.FirstHit(plans[i]);
        if (m_Goal == BotGoal::Lose)
        {
            // Into the first hazard any plan can reach.
            if (hit && (!chosen || *hit < chosenHit))
                chosen = i, chosenHit = *hit;
            continue;
        }
        if (!hit)
        {
            chosen = i;
            break;
        }
        if (!chosen || *hit > chosenHit) // none clear yet: the one that meets a hazard last
            chosen = i, chosenHit = *hit;
    }
    if (chosen)
        SetHolding(plans[*chosen].heldFirst);
}

void RunnerBot::SetHolding(bool hold)
{
    if (hold == IsHolding())
        return;
    if (hold)
    {
        m_Finger = m_Fingers.Press(engine::ScriptTime::Next(), HOLD_POINT);
        ++m_Holds;
    }
    else
    {
        m_Fingers.Release(engine::ScriptTime::Next(), m_Finger);
        m_Finger = -1;
    }
}

} // namespace game
