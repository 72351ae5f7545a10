#pragma once
// Plays forward-stack levels one at a time headless through the real screens: waits for the start
// button, lets the player play, and reports what happened once an end screen shows, or, when none
// shows within the time a level may last, reports the level stuck.
#include "engine/core/Result.h"
#include "game/forwardstack/StackPlayer.h"
#include "game/forwardstack/StackResult.h"
#include "game/sim/LevelWatch.h"
#include "game/sim/SimOptions.h"

namespace engine
{
class HeadlessRunner;
}

namespace game
{

class GameSession;
struct SimContext;

class StackLevelPlay
{
public:
    StackLevelPlay(GameSession& session, engine::HeadlessRunner& runner, const SimOptions& options);

    // Plays the next level; a failure when no level became ready to start.
    engine::Result<StackResult> PlayNext();
    // Taps the end screen's button, which plays the scene again with the next level (the monkey
    // finds its own way); after a stuck level, loads the scene again.
    void Continue(const StackResult& result);
    StackPlayer& Player() { return m_Player; }

private:
    StackResult Counted(LevelResult level) const;

    GameSession& m_Session;
    engine::HeadlessRunner& m_Runner;
    SimOptions m_Options;
    StackPlayer m_Player;
    LevelWatch m_Watch;
};

// `tarvix sim --mode forwardstack`: plays `options.levels` levels, one JSON line each; the exit
// code is SIM_EXIT_STUCK when a level neither was won nor lost in time.
int PlayForwardStackLevels(GameSession& session, engine::HeadlessRunner& runner, const SimOptions& options);
// The same, as the mode table calls it.
int RunForwardStackSim(SimContext& context);

} // namespace game
