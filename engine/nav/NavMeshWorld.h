#pragma once
// The navigation data installed in one world. Created on the first install; it lives as long as
// its world's frame hook, so it goes (with every Detour mesh) when the world goes. Internal to
// engine/nav: game code uses NavMesh.h.
#include "engine/nav/InstalledNavMesh.h"

#include <memory>
#include <vector>

namespace engine
{
class World;
}

namespace engine::detail
{

class NavMeshWorld
{
public:
    // The world's navigation data, installed on first use.
    static NavMeshWorld& Of(World& world);
    // nullptr when nothing was ever installed in `world` (never installs).
    static NavMeshWorld* Find(World& world);
    // The current world's, or nullptr.
    static NavMeshWorld* FindCurrent();

    NavMeshWorld() = default;
    NavMeshWorld(const NavMeshWorld&) = delete;
    NavMeshWorld& operator=(const NavMeshWorld&) = delete;

    // The new handle's id (ids are never reused, in any world). Data whose bake was left for later
    // is baked by the first query that needs meshes (Meshes, NearestMesh): a level
    // nothing navigates in never pays for its bake. One whose bake then fails is logged and removed.
    Result<int> Add(std::shared_ptr<const NavMeshData> data);
    bool Remove(int id);
    void RemoveAll();
    bool Contains(int id) const;
    int Count() const { return static_cast<int>(m_Meshes.size() + m_Unbaked.size()); }
    // In installation order.
    const std::vector<std::unique_ptr<InstalledNavMesh>>& Meshes() const;
    // The installed mesh nearest to `position` within each mesh's agent reach, and the point on it;
    // nullptr when no mesh reaches it.
    const InstalledNavMesh* NearestMesh(const glm::vec3& position, NavPoint& point) const;

private:
    struct Unbaked
    {
        int id;
        std::shared_ptr<const NavMeshData> data;
    };
    void BakeWaiting() const;

    // Mutable: a const query is what bakes the data waiting for it.
    mutable std::vector<std::unique_ptr<InstalledNavMesh>> m_Meshes;
    mutable std::vector<Unbaked> m_Unbaked;
};

} // namespace engine::detail
