#pragma once
// The physics layers of the forward-stack mode, fixed in this mode: every contact in it is told
// apart by the other object's layer.
namespace Tarvix::Tech::ForwardStackLayers
{
inline constexpr int CARRIED_NODE = 6;    // a node in the chain
inline constexpr int FREE_NODE = 7;       // a node waiting on the track (or flying after a hit)
inline constexpr int NORMAL_OBSTACLE = 8; // knocks nodes off the chain
inline constexpr int KILLER_OBSTACLE = 9; // destroys nodes
} // namespace Tarvix::Tech::ForwardStackLayers
