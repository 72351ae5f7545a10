/*
 * Taps the first button in view from a fixed order of screens, once it has been seen for enough
 * calls of Act.
 */
#include "game/idle/sim/IdleWorldTaps.h"

#include "engine/input/ScriptedFingers.h"
#include "engine/ui/UIFind.h"
#include "game/idle/NewWorldPanel.h"
#include "game/idle/WorldCompletion.h"
#include "game/ui/ButtonNames.h"

namespace game
{

bool IdleWorldTaps::TapIfShown(const engine::ShownButtons& shown, const std::string& name)
{
    const auto centre = shown.Center(name);
    if (!centre)
        return false;
    // The first 29 sightings only report true, and the 30th taps. The count is shared by all the
    // buttons, not kept per name.
    if (++m_Seen < REACTION_FRAMES)
        return true;
    m_Seen = 0;
    m_Fingers.Tap(engine::ScriptTime::Next(), *centre);
    if (name == IDLE_NEXT_WORLD_BUTTON)
        ++m_WorldsEntered;
    return true;
}

bool IdleWorldTaps::Act()
{
    const engine::ShownButtons shown(m_World);
    if (m_MovesOn && TapIfShown(shown, IDLE_NEXT_WORLD_BUTTON))
        return true;
    if (TapIfShown(shown, IDLE_KEEP_PLAYING_BUTTON))
        return true;
    // The greeting covers the start screen: it goes first.
    if (TapIfShown(shown, IDLE_NEW_WORLD_BUTTON))
        return true;
    if (TapIfShown(shown, ButtonNames::TAP_TO_START))
        return true;
    // With no button in view the count starts over, so the next one gets a full reaction time.
    m_Seen = 0;
    return false;
}

} // namespace game
