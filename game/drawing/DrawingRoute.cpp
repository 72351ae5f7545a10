/*
 * Searches a grid over the playing area for the cheapest line that carries the ball to the goal,
 * using Dijkstra's algorithm. FindRoute begins under the ball, walks over points that RouteClear
 * accepts and stops at one that RouteReachesGoal accepts; StraightenRoute then drops points that a
 * clear straight segment can skip. Route points lie on the tube's centre line, not at the ball's
 * centre, and RIDE_HEIGHT converts between the two. FallsIntoGoal stands apart: it tells whether
 * the ball would get there with no line at all.
 */
#include "game/drawing/DrawingRoute.h"

#include "game/drawing/DrawingRules.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <queue>

namespace game
{
namespace
{
using namespace DrawingRules;

// The ball rides a tube with its centre this far above the tube's centre line.
constexpr float RIDE_HEIGHT = BALL_RADIUS + TUBE_RADIUS;
// Room for the tube's own radius and a whole ball on top of it, kept on every side of a box: radii
// of 0.3 and 0.1 would need 0.7.
constexpr float CLEARANCE = TUBE_RADIUS + 2.0f * BALL_RADIUS;
// Steps the search may take: sideways, down, and both; never up. Slopes are cheapest, as the
// ball runs along them best.
struct Move
{
    int dx, dy;
    float cost;
};
// Two opposite slopes reach the point two rows down for 2.0, while two straight steps down cost
// 3.4, so zigzags are preferred. Costs must stay above 0 for the search to be right.
constexpr Move MOVES[] = {{1, -1, 1.0f}, {-1, -1, 1.0f}, {1, 0, 1.7f}, {-1, 0, 1.7f}, {0, -1, 1.7f}};

struct Grid
{
    int columns = 0, rows = 0;
    glm::vec2 Point(int c, int r) const { return AREA_MIN + glm::vec2(c, r) * ROUTE_CELL; }
    // Row by row from the bottom left; FindRoute undoes it with index % columns and index /
    // columns.
    int Index(int c, int r) const { return r * columns + c; }
    bool Inside(int c, int r) const { return c >= 0 && r >= 0 && c < columns && r < rows; }
};

Grid MakeGrid()
{
    Grid grid;
    // Points, not gaps, are counted, hence the + 1: a width of 2.5 cells gives columns 0, 1 and 2,
    // and none past the edge.
    grid.columns = static_cast<int>(std::floor((AREA_MAX.x - AREA_MIN.x) / ROUTE_CELL)) + 1;
    grid.rows = static_cast<int>(std::floor((AREA_MAX.y - AREA_MIN.y) / ROUTE_CELL)) + 1;
    return grid;
}

bool SegmentClear(const DrawingLevel& level, const glm::vec2& a, const glm::vec2& b)
{
    // Samples lie at most half a cell apart: 1.2 cells give 3 steps and 4 samples, both ends
    // included. At least one step avoids dividing by 0 when a equals b.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(b - a) / (0.5f * ROUTE_CELL))));
    for (int i = 0; i <= steps; ++i)
        if (!RouteClear(level, a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps))))
            return false;
    return true;
}
} // namespace

bool RouteClear(const DrawingLevel& level, const glm::vec2& point)
{
    if (point.x < AREA_MIN.x || point.x > AREA_MAX.x || point.y < AREA_MIN.y || point.y > AREA_MAX.y)
        return false;
    auto touches = [&](const DrawingBox& box) { return box.Contains(point, CLEARANCE); };
    return std::none_of(level.blockers.begin(), level.blockers.end(), touches) &&
           std::none_of(level.platforms.begin(), level.platforms.end(), touches);
}

glm::vec2 RouteStart(const DrawingLevel& level)
{
    return level.ball - glm::vec2(0.0f, RIDE_HEIGHT);
}

bool RouteReachesGoal(const DrawingLevel& level, const glm::vec2& point)
{
    const DrawingBox goal{level.goal, glm::vec2(GOAL_SIZE)};
    // Lifts the line's point to where the ball's centre would ride; the margin lets a ball that
    // only touches the goal's edge count.
    return goal.Contains(point + glm::vec2(0.0f, RIDE_HEIGHT), BALL_RADIUS);
}

std::vector<glm::vec2> FindRoute(const DrawingLevel& level)
{
    const Grid grid = MakeGrid();
    const glm::vec2 start = RouteStart(level);
    // Nearest column but lower row: a start 2.6 cells from both minimum edges becomes column 3,
    // row 2.
    const int startColumn = static_cast<int>(std::lround((start.x - AREA_MIN.x) / ROUTE_CELL));
    // The row at or just below the start, so the line is under the ball, not above it.
    const int startRow = static_cast<int>(std::floor((start.y - AREA_MIN.y) / ROUTE_CELL));
    if (!grid.Inside(startColumn, startRow) || !RouteClear(level, grid.Point(startColumn, startRow)))
        return {};
    const std::size_t cells = static_cast<std::size_t>(grid.columns * grid.rows);
    std::vector<float> cost(cells, std::numeric_limits<float>::infinity());
    std::vector<int> from(cells, -1);
    using Entry = std::pair<float, int>;
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    const int first = grid.Index(startColumn, startRow);
    cost[static_cast<std::size_t>(first)] = 0.0f;
    open.push({0.0f, first});
    int reached = -1;
    while (!open.empty())
    {
        const auto [c, index] = open.top();
        open.pop();
        // A cell is pushed again when a cheaper way is found, and its old entry stays queued:
        // after 3.4 and then 2.0, the 3.4 entry is skipped here.
        if (c > cost[static_cast<std::size_t>(index)])
            continue;
        const int column = index % grid.columns, row = index / grid.columns;
        // Tested when a cell is taken out, not when it is pushed, so the first hit is also the
        // cheapest.
        if (RouteReachesGoal(level, grid.Point(column, row)))
        {
            reached = index;
            break;
        }
        for (const Move& m : MOVES)
        {
            const int nc = column + m.dx, nr = row + m.dy;
            if (!grid.Inside(nc, nr) || !RouteClear(level, grid.Point(nc, nr)))
                continue;
            const int next = grid.Index(nc, nr);
            const float through = c + m.cost;
            if (through < cost[static_cast<std::size_t>(next)])
            {
                cost[static_cast<std::size_t>(next)] = through;
                from[static_cast<std::size_t>(next)] = index;
                open.push({through, next});
            }
        }
    }
    if (reached < 0)
        return {};
    std::vector<glm::vec2> route;
    // Walks back from the goal to the start, whose from entry stays -1 because no path can beat
    // its cost of 0.
    for (int at = reached; at >= 0; at = from[static_cast<std::size_t>(at)])
        route.push_back(grid.Point(at % grid.columns, at / grid.columns));
    std::reverse(route.begin(), route.end());
    return route;
}

std::vector<glm::vec2> StraightenRoute(const DrawingLevel& level, const std::vector<glm::vec2>& route)
{
    if (route.size() < 3)
        return route;
    std::vector<glm::vec2> straight{route.front()};
    std::size_t at = 0;
    while (at + 1 < route.size())
    {
        std::size_t far = at + 1;
        // Tries the farthest point first. If none is clear, the next neighbour is taken, so the
        // walk always moves on and ends at the last point.
        for (std::size_t j = route.size() - 1; j > at + 1; --j)
            if (route[j].y <= route[at].y && SegmentClear(level, route[at], route[j]))
            {
                far = j;
                break;
            }
        straight.push_back(route[far]);
        at = far;
    }
    return straight;
}

bool FallsIntoGoal(const DrawingLevel& level)
{
    const DrawingBox goal{level.goal, glm::vec2(GOAL_SIZE)};
    for (float y = level.ball.y; y > FALL_Y; y -= 0.5f * ROUTE_CELL)
    {
        const glm::vec2 ball{level.ball.x, y};
        // The goal is tested before the boxes, so a ball that touches both at the same height
        // counts as in.
        if (goal.Contains(ball, BALL_RADIUS))
            return true;
        auto stops = [&](const DrawingBox& box) { return box.Contains(ball, BALL_RADIUS); };
        if (std::any_of(level.blockers.begin(), level.blockers.end(), stops) ||
            std::any_of(level.platforms.begin(), level.platforms.end(), stops))
            return false;
    }
    return false;
}

} // namespace game
