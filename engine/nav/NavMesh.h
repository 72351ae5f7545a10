#pragma once
// The installed navigation data of one world (Detour), and queries over it. Several data sets
// can be installed at once; queries search all of them.
#include "engine/nav/NavMeshData.h"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine
{

class World;

// A handle of installed data; default-constructed or removed handles are not valid.
struct NavMeshDataInstance
{
    int id = 0;
    bool Valid() const;
    void Remove(); // same as NavMesh::RemoveNavMeshData
};

struct NavMeshHit
{
    glm::vec3 position{0.0f};
    float distance = 0.0f;
    bool hit = false;
};

struct NavMeshPath
{
    std::vector<glm::vec3> corners; // from start to end, both included
    bool complete = false;          // false: ends at the reachable point nearest the target
};

namespace NavMesh
{
NavMeshDataInstance AddNavMeshData(const std::shared_ptr<NavMeshData>& data);
void RemoveNavMeshData(NavMeshDataInstance& instance); // invalidates the handle
void RemoveAllNavMeshData();
int InstalledCount();
// The nearest point on the navigation mesh within `maxDistance` of `position`.
bool SamplePosition(const glm::vec3& position, NavMeshHit& hit, float maxDistance);
bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path);
} // namespace NavMesh

} // namespace engine
