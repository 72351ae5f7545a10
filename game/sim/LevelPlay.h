#pragma once
// Plays one level at a time headless through the real screens: waits for the start button, lets
// the bot play, and reports what happened once an end screen shows.
#include "game/sim/Bot.h"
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

struct LevelResult
{
    int level = 0;
    bool won = false;
    long frames = 0;         // from the start button showing to the end screen showing
    long outcomeFrame = 0;   // the frame the level was decided in
    long endScreenFrame = 0; // the frame the end screen appeared in
    double outcomeRealTime = 0.0;
    double endScreenRealTime = 0.0;
    int coins = 0;
    int enemies = 0;                 // placed in the level
    int killed = 0;                  // of those, dead when the end screen showed
    int areas = 0;                   // combat areas cleared
    std::vector<std::string> events; // "<kind>:<name>" of every analytics row sent during the level
};

class LevelPlay
{
public:
    LevelPlay(GameSession& session, engine::HeadlessRunner& runner, const SimOptions& options);
    ~LevelPlay();

    // Plays the next level; nothing (with `error` set) when it never became ready or never ended.
    std::optional<LevelResult> PlayNext(std::string& error);
    // Taps the end screen's button, which plays the scene again with the next level.
    void Continue(const LevelResult& result);
    Bot& GetBot() { return m_Bot; }

private:
    GameSession& m_Session;
    engine::HeadlessRunner& m_Runner;
    SimOptions m_Options;
    Bot m_Bot;
    std::int64_t m_LastRow = 0;
    long m_OutcomeFrame = -1;
    double m_OutcomeTime = 0.0;
};

} // namespace game
