#pragma once
// Plays one level at a time headless through the real screens: waits for the start button, lets
// the bot play, and reports what happened once an end screen shows, or, when none shows within
// the time a level may last, reports the level stuck.
#include "engine/core/Result.h"
#include "game/sim/Bot.h"
#include "game/sim/LevelResult.h"
#include "game/sim/LevelWatch.h"
#include "game/sim/SimOptions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine
{
class HeadlessRunner;
}

namespace game
{

class GameSession;

class LevelPlay
{
public:
    LevelPlay(GameSession& session, engine::HeadlessRunner& runner, const SimOptions& options);
    ~LevelPlay();

    // Plays the next level; fails when no level became ready to start.
    engine::Result<LevelResult> PlayNext();
    // Taps the end screen's button, which plays the scene again with the next level (the monkey
    // finds its own way off the end screen); after a stuck level, loads the scene again.
    void Continue(const LevelResult& result);
    Bot& GetBot() { return m_Bot; }

private:
    GameSession& m_Session;
    engine::HeadlessRunner& m_Runner;
    SimOptions m_Options;
    Bot m_Bot;
    LevelWatch m_Watch;
};

} // namespace game
