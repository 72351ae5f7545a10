#pragma once
// A character that walks on the current world's navigation mesh: give it a destination and it
// follows the path's corners at `speed` (no acceleration), in Update. Paths are found at once, so a
// path is never pending. The path is not re-planned when data is installed or removed; set the
// destination again for that.
//
// It halts once the distance left along the path is within `stoppingDistance` (keeping its path)
// and drops the path when it reaches the last corner.
#include "engine/core/Component.h"
#include "engine/nav/NavMesh.h"

#include <glm/glm.hpp>

namespace engine
{

class NavMeshAgent : public Component
{
public:
    float speed = 3.5f;            // units per second along the path
    float stoppingDistance = 0.0f; // halts this far (along the path) before the end
    bool isStopped = false;        // keeps the path but does not move along it

    // Plans from the current position. False (and no path) when the agent is not on the mesh;
    // a path toward an unreachable or off-mesh target ends at the nearest reachable point.
    bool SetDestination(const glm::vec3& target);
    void ResetPath();
    // Moves by `offset` over the mesh, sliding along its edges. False when not on the mesh.
    bool Move(const glm::vec3& offset);

    glm::vec3 destination() const { return m_Destination; }
    bool hasPath() const { return !m_Path.corners.empty(); }
    bool pathPending() const { return false; }
    const NavMeshPath& path() const { return m_Path; }
    // Along the remaining corners from where the agent stands; 0 without a path.
    float remainingDistance() const;
    // This frame's movement along the path, per second (relative moves do not count).
    glm::vec3 velocity() const { return m_Velocity; }
    bool isOnNavMesh() const;

    void Update() override;

private:
    NavMeshPath m_Path;
    std::size_t m_NextCorner = 0;
    glm::vec3 m_Destination{0.0f};
    glm::vec3 m_Velocity{0.0f};
};

} // namespace engine
