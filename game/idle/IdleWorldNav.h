#pragma once
// The shop floor's navigation data, baked from the world's floor rectangle. Fittings stand on the
// open floor (people walk up to them from any side), so the floor is the whole walkable surface.
#include "game/idle/IdleWorldAsset.h"
#include "idlearcade/map/MapLayout.h"

#include <memory>

namespace engine
{
class NavMeshData;
}

namespace game
{

// Baked when first installed or asked for its polygons.
std::shared_ptr<engine::NavMeshData> IdleWorldNavMesh(const IdleWorldAsset& world);

// A tiled world's floor open from the start: where its fixed fittings and doors must stand.
std::shared_ptr<engine::NavMeshData> MapStartNavMesh(const Tarvix::Tech::IdleArcade::MapLayout& map);

// Whether `point` lies on `data` within `reach` units (checked in a scratch world, so nothing the
// caller has installed is touched).
bool IsOnNavMesh(const std::shared_ptr<engine::NavMeshData>& data, const glm::vec3& point, float reach);

} // namespace game
