#pragma once
// Plays a script against the real-time clock, one frame at a time.
//
// Each frame takes the steps that are due, in order, as one batch, and stops early so that
//   - a press and a lift never land in the same frame (the game sees every edge of a tap),
//   - a key ends its batch: the key is released at the start of the next frame, before the
//     steps after it, and
//   - a shot or a quit ends its batch: it runs after the frame that shows the steps before it.
// The backend applies a batch's finger and key steps before the frame and its shot or quit after.
#include "engine/desktop/PlayScript.h"

#include <cstddef>
#include <vector>

namespace engine::desktop
{

class ScriptPlayer
{
public:
    ScriptPlayer() = default;
    explicit ScriptPlayer(PlayScript script) : m_Script(std::move(script)) {}

    // The batch due at `seconds` of real time since the start; empty when nothing is due.
    std::vector<ScriptStep> TakeDue(double seconds);
    bool Finished() const { return m_Next >= m_Script.steps.size(); }
    bool Empty() const { return m_Script.steps.empty(); }

private:
    PlayScript m_Script;
    std::size_t m_Next = 0;
};

} // namespace engine::desktop
