#pragma once
// Scripted play for tests and demos: a text file of timed lines, read and checked in full before
// any window opens.
//
//   at SECONDS down X Y     finger (the mouse) pressed at window pixel X, Y
//   at SECONDS move X Y     the pressed finger moves
//   at SECONDS up X Y       the finger is lifted
//   at SECONDS key NAME     a key is pressed, and released a frame later (the window system's
//                           name, '_' for a space: Escape, Space, A, Left_Shift)
//   at SECONDS shot NAME    the window's picture is written to DIR/NAME.png
//   at SECONDS quit         the game quits
//
// SECONDS is real time since the start, never less than the line before. "#" starts a comment;
// blank lines are fine. A bad line is refused with its number and the reason. One finger only:
// down, then moves, then up. While the script runs it alone drives the pointer; after its last
// line (without a quit) the game goes on by hand.
#include "engine/core/Result.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine::desktop
{

enum class ScriptVerb
{
    Down,
    Move,
    Up,
    Key,
    Shot,
    Quit,
};

const char* ScriptVerbName(ScriptVerb verb);

struct ScriptStep
{
    double time = 0.0;
    ScriptVerb verb = ScriptVerb::Quit;
    float x = 0.0f; // window pixels (down, move, up)
    float y = 0.0f;
    std::string name; // key or picture name
    int line = 0;     // 1-based line in the file
};

struct PlayScript
{
    std::vector<ScriptStep> steps;
};

// What a script is checked against besides its own syntax.
struct ScriptLimits
{
    int windowWidth = 0; // finger positions must lie inside the window; 0: no limit
    int windowHeight = 0;
    // Names accepted by `key`, matched ignoring case; a refusal lists them (with the closest
    // one first). Empty: any single word.
    std::vector<std::string> keyNames;
};

// A refused line fails with "line 3: <reason>"; an unreadable file with the reason alone.
Result<PlayScript> ParsePlayScript(std::string_view text, const ScriptLimits& limits = {});
Result<PlayScript> LoadPlayScript(const std::string& path, const ScriptLimits& limits = {});

} // namespace engine::desktop
