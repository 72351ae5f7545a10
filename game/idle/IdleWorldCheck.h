#pragma once
// The authoring checks of a shop floor, shared by `tarvix validate` and the scene's load (which
// refuses a world that fails them with the same words). One line each: file, field, value.
#include "game/idle/IdleWorldAsset.h"
#include "idlearcade/map/MapLayout.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class NavMeshData;
}

namespace game
{

// How far off the mesh a point may be authored and still count as on it: the bake keeps the mesh
// about an agent radius and a cell from the floor's edges.
inline constexpr float IDLE_MESH_REACH = 1.0f;

std::vector<std::string> CheckIdleWorld(const IdleWorldAsset& world,
                                        const std::shared_ptr<engine::NavMeshData>& nav);

// A world read and checked: the asset and its navigation data (a tiled world's: its floor open from
// the start), with a tiled world's map; or every problem.
struct CheckedIdleWorld
{
    IdleWorldAsset asset;
    std::shared_ptr<engine::NavMeshData> nav;
    std::shared_ptr<const Tarvix::Tech::IdleArcade::MapLayout> map; // null for a hand-laid world
};
engine::Result<CheckedIdleWorld> LoadCheckedIdleWorld(const std::filesystem::path& path);

} // namespace game
