/*
 * Hands out steps through a cursor that moves only forward, so a late frame delays steps but never
 * drops or repeats them.
 */
#include "engine/desktop/ScriptPlayer.h"

namespace engine::desktop
{

std::vector<ScriptStep> ScriptPlayer::TakeDue(double seconds)
{
    std::vector<ScriptStep> batch;
    bool edgeTaken = false;
    while (m_Next < m_Script.steps.size() && m_Script.steps[m_Next].time <= seconds)
    {
        const ScriptStep& step = m_Script.steps[m_Next];
        const bool edge = step.verb == ScriptVerb::Down || step.verb == ScriptVerb::Up;
        // With down at 1.0 and up at 1.1, a call at 1.2 returns the down; the next returns the up.
        if (edge && edgeTaken)
            break;
        edgeTaken = edgeTaken || edge;
        batch.push_back(step);
        ++m_Next;
        if (step.verb == ScriptVerb::Key || step.verb == ScriptVerb::Shot || step.verb == ScriptVerb::Quit)
            break;
    }
    return batch;
}

} // namespace engine::desktop
