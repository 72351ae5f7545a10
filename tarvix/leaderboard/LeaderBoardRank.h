#pragma once
// The leaderboard's arithmetic, apart from its rows.
#include <map>

namespace Tarvix::Tech
{

namespace LeaderBoardRank
{
// The best rank a stored record keeps and a start may reach: the board's top 100 are never the
// player's for good.
inline constexpr int BEST_STORED_RANK = 100;

// The rank to start from after `secondsAway`: every minute away is worth 10 places, at least 100
// and at most 6000 once more than a minute has passed; never better than BEST_STORED_RANK.
int StartingRank(int lastEndingRank, double secondsAway);

// The row the player moves to for `acquiredScore` new points: the first row showing the player's
// new score. More than the top rows' lead goes to the first row; a negative score counts as 0.
int RowForScore(const std::map<int, int>& firstRowOfScore, int currentScore, int acquiredScore);
} // namespace LeaderBoardRank

} // namespace Tarvix::Tech
