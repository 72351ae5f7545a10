#include "game/runner/RunnerBot.h"

#include "Modules/Runner-Module/RunnerPlayerController.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "game/runner/RunnerOutcome.h"

#include <vector>

namespace game
{

RunnerBot::RunnerBot(engine::World& world, engine::ScriptedFingers& fingers, BotGoal goal, std::uint32_t seed)
    : m_World(world), m_Fingers(fingers), m_Goal(goal), m_Forecast(world), m_Random(seed),
      m_Taps(world, fingers, m_Random)
{
}

bool RunnerBot::Tap(const char* name)
{
    return m_Taps.Tap(name);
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
        if (!m_Taps.Waiting())
            (void)m_Taps.StartOrChooseReward();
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
