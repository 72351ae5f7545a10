#pragma once
// The gameplay scene's leaderboard: its own canvas over the success screen's lower half, five rows
// in sight, the player's card in gold. Hidden until a won level shows it (WinStars).
namespace engine
{
class World;
}

namespace Tarvix::Tech
{
class LeaderBoardManager;
}

namespace game
{
inline constexpr const char* LEADERBOARD_PANEL = "LeaderBoardPanel";

Tarvix::Tech::LeaderBoardManager* BuildLeaderBoard(engine::World& world);
} // namespace game
