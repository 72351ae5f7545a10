#pragma once
// Follows the levels the way a player sees them: a level begins in the frame its start button
// shows and ends in the frame an end screen shows; the moment it was decided is heard on the bus,
// as any listener hears it. A won level's end screen first offers the reward: the level is
// reported once the reward is credited (the next-level button shows), with the coins it brought. The sim and
// the window both report their levels through it, so their lines agree.
#include "game/sim/LevelResult.h"

#include <any>
#include <cstdint>
#include <optional>

namespace engine
{
class ShownButtons;
}

namespace game
{

class GameSession;

class LevelWatch
{
public:
    explicit LevelWatch(GameSession& session);
    ~LevelWatch();
    LevelWatch(const LevelWatch&) = delete;
    LevelWatch& operator=(const LevelWatch&) = delete;

    // Looks at the screen after a frame. The level that ended in this frame, once.
    std::optional<LevelResult> Observe();
    // The same on the buttons a caller already looked up this frame.
    std::optional<LevelResult> Observe(const engine::ShownButtons& shown);
    // A level has begun and not ended.
    bool InLevel() const { return m_InLevel; }
    // Real seconds since the level in progress began.
    double LevelSeconds() const;
    // Gives up on the level in progress: what it came to so far, marked stuck.
    LevelResult Abandon();

private:
    void Begin();
    void NoteEndScreen();
    // `won`: the won screen's NEXT LEVEL is shown.
    LevelResult Finish(bool won);
    void Listen(bool on);
    void Heard(const std::any&);

    GameSession& m_Session;
    bool m_InLevel = false;
    bool m_Listening = false;
    LevelResult m_Current;
    bool m_RewardOffered = false;
    int m_CoinsBeforeReward = 0;
    long m_StartFrame = 0;
    double m_StartTime = 0.0;
    std::int64_t m_LastRow = 0;
};

} // namespace game
