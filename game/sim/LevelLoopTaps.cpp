/*
 * Finds the level loop's buttons on the screen and schedules taps at their centres. Each tap sets
 * a random cooldown, which Waiting() counts down one call at a time; the tap methods do not check
 * it themselves, so the caller asks Waiting() first.
 */
#include "game/sim/LevelLoopTaps.h"

#include "Modules/UI-Module/MultiplierMeter.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedFingers.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIFind.h"
#include "game/scenes/GameScreens.h"
#include "game/ui/ButtonNames.h"

#include <algorithm>
#include <utility>

namespace game
{

LevelLoopTaps::LevelLoopTaps(engine::World& world, engine::ScriptedFingers& fingers, std::mt19937& random)
    : m_World(world), m_Fingers(fingers), m_Random(random)
{
}

bool LevelLoopTaps::Tap(const std::string& name)
{
    return Tap(engine::ShownButtons(m_World), name);
}

bool LevelLoopTaps::Tap(const engine::ShownButtons& shown, const std::string& name)
{
    const std::optional<glm::vec2> at = shown.Center(name);
    // A button that is not shown costs nothing: no before-tap action runs and no random number is
    // drawn, so the bot's sequence stays the same.
    if (!at)
        return false;
    if (m_BeforeTap)
        m_BeforeTap();
    m_Fingers.Tap(engine::ScriptTime::Next(), *at);
    m_Cooldown = std::uniform_int_distribution<int>(6, 14)(m_Random); // a person's reaction time
    return true;
}

bool LevelLoopTaps::ChooseReward(const engine::ShownButtons& shown)
{
    const engine::Button* claim = shown.Find(ButtonNames::CLAIM_MULTIPLIER);
    if (!claim)
        return false;
    // Looked for only while the reward is offered: the search walks every object, every frame.
    const Tarvix::Tech::MultiplierMeter* meter = FindMultiplierMeter(m_World);
    // A stopped meter means the choice has been made, so the claim is not tapped twice.
    if (!meter || meter->IsStopped())
        return false;
    if (!claim->IsInteractable()) // no ad to watch
        return Tap(shown, ButtonNames::NO_THANKS);
    // Stop the needle on the richest sector.
    int best = 0;
    for (const Tarvix::Tech::Zone& zone : meter->zones)
        best = std::max(best, zone.multiplier);
    // Until the needle is on the highest multiplier this returns false without a tap, and the
    // caller tries again on a later frame.
    return meter->GetActiveMultipier() == best && Tap(shown, ButtonNames::CLAIM_MULTIPLIER);
}

bool LevelLoopTaps::StartOrChooseReward()
{
    return StartOrChooseReward(engine::ShownButtons(m_World));
}

bool LevelLoopTaps::StartOrChooseReward(const engine::ShownButtons& shown)
{
    return Tap(shown, ButtonNames::TAP_TO_START) || ChooseReward(shown);
}

bool LevelLoopTaps::Waiting()
{
    // Wait(6) makes the next six calls return true and the seventh false, so call this once per
    // frame.
    if (m_Cooldown <= 0)
        return false;
    --m_Cooldown;
    return true;
}

} // namespace game
