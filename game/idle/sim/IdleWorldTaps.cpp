#include "game/idle/sim/IdleWorldTaps.h"

#include "engine/input/ScriptedFingers.h"
#include "engine/ui/UIFind.h"
#include "game/idle/NewWorldPanel.h"
#include "game/idle/WorldCompletion.h"
#include "game/ui/ButtonNames.h"

namespace game
{

bool IdleWorldTaps::TapIfShown(const std::string& name)
{
    const auto centre = engine::FindButtonCenter(m_World, name);
    if (!centre)
        return false;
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
    if (m_MovesOn && TapIfShown(IDLE_NEXT_WORLD_BUTTON))
        return true;
    if (TapIfShown(IDLE_KEEP_PLAYING_BUTTON))
        return true;
    // The greeting covers the start screen: it goes first.
    if (TapIfShown(IDLE_NEW_WORLD_BUTTON))
        return true;
    if (TapIfShown(ButtonNames::TAP_TO_START))
        return true;
    m_Seen = 0;
    return false;
}

} // namespace game
