#pragma once
// One forward-stack level as authored: a straight track (the level spline runs from z = 0 to the
// finish at z = length, the track `halfWidth` either side of it), the free nodes standing on it
// and the obstacles across it. Positions are a distance along the spline and a sideways offset.
#include <string>
#include <vector>

namespace game
{

struct StackLevelNode
{
    float at = 0.0f; // along the spline
    float x = 0.0f;  // sideways, + is right
};

enum class StackObstacleKind
{
    Block, // knocks nodes off the chain; they can be collected again
    Saw,   // destroys nodes
};

struct StackLevelObstacle
{
    float at = 0.0f;
    float x = 0.0f;
    float width = 2.0f; // across the track
    StackObstacleKind kind = StackObstacleKind::Block;
};

struct StackLevel
{
    static constexpr float DEFAULT_SPEED = 5.0f;

    std::string name;
    float length = 100.0f;
    float halfWidth = 4.0f;
    float speed = DEFAULT_SPEED; // forward, units per second
    std::vector<StackLevelNode> nodes;
    std::vector<StackLevelObstacle> obstacles;
};

// "block" / "saw"; empty for any other name.
const char* StackObstacleKindName(StackObstacleKind kind);

} // namespace game
