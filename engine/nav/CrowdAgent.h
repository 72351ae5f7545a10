#pragma once
// A character of the world's crowd (NavCrowd.h): give it a destination and the crowd walks it
// there along the mesh, steering around the other agents. Its transform is written by the crowd;
// moving the transform yourself (or Warp) places the agent again at the new point.
//
// A path is planned by the crowd over the next frames, so pathPending() holds for a frame or two
// after SetDestination. The agent stops (and drops its path) once it is within stoppingDistance,
// or ARRIVAL_TOLERANCE, of its destination along the path.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace engine
{

class NavCrowd;

class CrowdAgent : public Component
{
public:
    static constexpr float ARRIVAL_TOLERANCE = 0.1f;

    float speed = 3.5f;         // units per second at most
    float acceleration = 30.0f; // units per second per second
    float radius = 0.5f;        // kept apart from other agents by this much each
    float height = 2.0f;
    float stoppingDistance = 0.0f;
    // Pushes walking agents apart over their whole query range (NavCrowd::COLLISION_QUERY_RADII): off by
    // default, as it keeps agents whose destinations lie a few radii apart from ever settling on them.
    float separationWeight = 0.0f;

    // False when the agent is not on the mesh (the destination is kept for when it is placed).
    bool SetDestination(const glm::vec3& target);
    void ResetPath();
    void Warp(const glm::vec3& position);

    glm::vec3 destination() const { return m_Destination; }
    bool hasPath() const { return m_HasDestination; }
    bool pathPending() const { return m_HasDestination && m_Pending; }
    // Along the planned corners from where the agent stands; 0 without a path.
    float remainingDistance() const { return m_HasDestination ? m_Remaining : 0.0f; }
    // The crowd's velocity of this agent; zero while it has no path.
    glm::vec3 velocity() const { return m_HasDestination ? m_Velocity : glm::vec3(0.0f); }
    bool isOnNavMesh() const { return m_Index >= 0; }
    // Not pending, within the stopping distance, and either without a path or standing still.
    bool HasReachedDestination() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavCrowd;

    NavCrowd* m_Crowd = nullptr;
    int m_Index = -1;          // the Detour agent, -1 while not placed
    glm::vec3 m_Written{0.0f}; // the position the crowd last wrote
    glm::vec3 m_Destination{0.0f};
    glm::vec3 m_Velocity{0.0f};
    float m_Remaining = 0.0f;
    bool m_HasDestination = false;
    bool m_Pending = false;
};

} // namespace engine
