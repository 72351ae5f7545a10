#pragma once
// Characters that walk the current world's navigation mesh together and keep out of each other's
// way (Detour's crowd). Each CrowdAgent component joins its world's crowd while it is enabled.
//
// Once a frame, after Update, routines and tweens (so a destination set in Update is walked the
// same frame) and before LateUpdate (so followers see the final positions), the crowd:
//   1. places every agent that is new or whose transform was moved by other code (a spawn, a warp),
//      on the mesh at its transform's position, keeping the destination it had;
//   2. steps every agent by the frame's scaled time (paused at time scale 0);
//   3. writes each agent's position into its transform, and stops an agent that is within its
//      stopping distance of its destination.
// The crowd walks the one installed data set nearest its first agent; when that set is removed,
// the agents stand until one is placed on another. Internal Detour types stay in the .cpp.
#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

class dtCrowd;

namespace engine
{

class World;
class CrowdAgent;

class NavCrowd
{
public:
    static constexpr int DEFAULT_CAPACITY = 256;
    // How the crowd steers: neighbours within this many radii are avoided, by adaptive velocity
    // sampling of these divisions, rings and depth (Detour's own defaults are 12, 7, 2 and 5).
    static constexpr float COLLISION_QUERY_RADII = 8.0f;
    static constexpr unsigned char AVOIDANCE_DIVISIONS = 5;
    static constexpr unsigned char AVOIDANCE_RINGS = 2;
    static constexpr unsigned char AVOIDANCE_DEPTH = 3;

    // The world's crowd, made (and ticked by the frame) on first use.
    static NavCrowd& Of(World& world);
    static NavCrowd* Find(World& world);

    NavCrowd();
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    // How many agents can walk at once; the agents already walking are placed again.
    void SetCapacity(int maxAgents);
    int Capacity() const { return m_Capacity; }
    int AgentCount() const { return static_cast<int>(m_Members.size()); }
    int PlacedAgentCount() const;

    // The frame's step (see the top of this file); tests and benchmarks may call it themselves.
    void Update(float deltaSeconds);

    // The Detour crowd, for the benchmark that compares against it; null before the first agent.
    dtCrowd* DetourCrowd() const;

private:
    friend class CrowdAgent;
    struct Impl;

    void Join(CrowdAgent& agent);
    void Leave(CrowdAgent& agent);
    bool SendDestination(CrowdAgent& agent);
    void Stop(CrowdAgent& agent);

    bool EnsureMesh(const glm::vec3& near);
    void DropCrowd();
    bool Place(CrowdAgent& agent);
    void Unplace(CrowdAgent& agent);
    void ReadBack(CrowdAgent& agent);

    std::unique_ptr<Impl> m_Impl;
    std::vector<CrowdAgent*> m_Members; // enabled agents, in joining order
    int m_Capacity = DEFAULT_CAPACITY;
};

} // namespace engine
