/*
 * Works out a start rank from the time away and a target row from a score, with no state kept
 * between calls.
 */
#include "leaderboard/LeaderBoardRank.h"

#include <algorithm>
#include <cmath>

namespace Tarvix::Tech::LeaderBoardRank
{

int StartingRank(int lastEndingRank, double secondsAway)
{
    int rank = lastEndingRank;
    const double minutes = secondsAway / 60.0;
    // At exactly 60 s nothing is taken off; at 90 s, 1.5 * 10 = 15 places are raised to 100.
    if (minutes > 1.0)
        rank -= static_cast<int>(std::trunc(std::clamp(minutes * 10.0, 100.0, 6000.0)));
    return std::max(rank, BEST_STORED_RANK);
}

int RowForScore(const std::map<int, int>& firstRowOfScore, int currentScore, int acquiredScore)
{
    const int score = currentScore + std::max(acquiredScore, 0);
    const auto found = firstRowOfScore.find(score);
    if (found != firstRowOfScore.end())
        return found->second;
    // Above every row's score: the top of the board.
    return 0;
}

} // namespace Tarvix::Tech::LeaderBoardRank
