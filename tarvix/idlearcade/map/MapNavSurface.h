#pragma once
// The walkable surface of a tiled map: the floor of every open tile, and of every tile carrying a
// pad for sale so the player can step onto it. Rebuilt (baked again and swapped in) when tiles open.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshData.h"

#include <memory>
#include <vector>

namespace Tarvix::Tech::IdleArcade
{

class MapTile;

class MapNavSurface : public engine::Component
{
public:
    // Bakes the surface of the tiles as they are now and installs it in place of the last one.
    // False when no tile is walkable (the last surface is then removed).
    bool BuildNavMesh();
    int BuildCount() const { return m_BuildCount; }
    const std::shared_ptr<engine::NavMeshData>& Data() const { return m_Data; }

    void OnDestroy() override;

    // ---- Set by the map build ----
    std::vector<engine::Weak<MapTile>> Tiles;
    float TileSize = 4.0f;
    // Tiles are whole squares of a few units: a coarser grid than the default bakes them as well
    // in a third of the time, which keeps a rebuild inside the frame the group opens in.
    engine::NavMeshBuildSettings Settings = CoarseSettings();

    static engine::NavMeshBuildSettings CoarseSettings()
    {
        engine::NavMeshBuildSettings settings;
        settings.cellSize = 0.5f;
        return settings;
    }

private:
    engine::NavMeshDataInstance m_Instance;
    std::shared_ptr<engine::NavMeshData> m_Data;
    int m_BuildCount = 0;
};

} // namespace Tarvix::Tech::IdleArcade
