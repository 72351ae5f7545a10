#pragma once
// Stars for a won slash level, the leaderboard's score: one for the win and one more when every
// enemy was cut down, so a level moves the player by one or two score steps of the board. The board
// shows its climb once the success screen is up.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>

namespace Tarvix::Tech
{
class LeaderBoardManager;
}

namespace game
{

class WinStars : public engine::Component
{
public:
    static constexpr int STARS_FOR_A_WIN = 1;
    static constexpr int STARS_FOR_EVERY_ENEMY_DOWN = 1;

    static int StarsFor(int enemies, int killed)
    {
        return STARS_FOR_A_WIN + (killed >= enemies ? STARS_FOR_EVERY_ENEMY_DOWN : 0);
    }

    engine::Weak<Tarvix::Tech::LeaderBoardManager> m_Board;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int LastStars() const { return m_LastStars; }
    bool BoardShown() const { return m_Shown; }

private:
    void OnPlayerWon(const std::any&);
    bool m_Listening = false;
    int m_LastStars = 0;
    int m_Pending = 0;
    bool m_Shown = false;
};

} // namespace game
