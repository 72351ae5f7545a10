#pragma once
// Whether a line drawn on the board can carry the ball from where it drops to the goal, and which
// way: a search over a grid on the playing area for a centre line that never rises (the ball only
// gains speed by going down), keeps a tube radius plus the ball's diameter clear of every blocker
// and platform (room for the ball riding on top), starts just under the waiting ball and ends
// where the ball riding on it touches the goal. The validator asks whether there is one; the
// winning bot draws along it.
#include "game/drawing/DrawingLevel.h"

#include <glm/glm.hpp>

#include <vector>

namespace game
{

inline constexpr float ROUTE_CELL = 0.2f;

// Where a line's centre may pass: inside the area and clear of every box.
bool RouteClear(const DrawingLevel& level, const glm::vec2& point);
// The centre-line point under the waiting ball where a line catches it.
glm::vec2 RouteStart(const DrawingLevel& level);
// The ball riding a line at `point` touches the goal.
bool RouteReachesGoal(const DrawingLevel& level, const glm::vec2& point);

// Grid points from RouteStart to the goal, each a neighbour of the one before and none higher;
// empty when there is no way.
std::vector<glm::vec2> FindRoute(const DrawingLevel& level);
// The route with each run that a straight, clear, non-rising segment can replace replaced by it.
std::vector<glm::vec2> StraightenRoute(const DrawingLevel& level, const std::vector<glm::vec2>& route);

// Where the ball falls to with no line drawn: true when that fall lands it in the goal.
bool FallsIntoGoal(const DrawingLevel& level);

} // namespace game
