#include "flow/HCControllerWithNavmesh.h"

#include "Modules/SDK-Module/Constants.h"
#include "engine/core/Log.h"

namespace Tarvix::Tech
{

HCLevelConfig* HCControllerWithNavmesh::ConfigAboutToBeBuilt() const
{
    // The overrides are applied after this hook; the mesh must belong to the level actually built.
    if (m_OverrideLevelConfig)
        return m_OverrideLevelConfig.get();
    if (m_OverrideLevelIndex != -1 && !m_LevelConfigs.empty())
    {
        const engine::Result<int> n = Constants::GetLoopingNumber(
            m_OverrideLevelIndex, static_cast<int>(m_LevelConfigs.size()), m_LevelsToLoopFrom);
        // A loop-from that does not fit is reported once, by the controller's own level lookup.
        return n ? m_LevelConfigs[static_cast<std::size_t>(n.Value() - 1)].get() : nullptr;
    }
    return m_CurrentLevelConfig;
}

void HCControllerWithNavmesh::OnBeforeBuildingLevel()
{
    HCController::OnBeforeBuildingLevel();
    if (!m_GameConfig || !m_GameConfig->NeedNavmeshInLevelGeneration)
        return;
    if (m_NavMeshDataInstance.Valid())
        engine::NavMesh::RemoveNavMeshData(m_NavMeshDataInstance);
    engine::NavMesh::RemoveAllNavMeshData();
    HCLevelConfig* config = ConfigAboutToBeBuilt();
    if (config && config->NavMeshData)
        m_NavMeshDataInstance = engine::NavMesh::AddNavMeshData(config->NavMeshData);
    else
        engine::Log::Warning("HCControllerWithNavmesh",
                             "the level configuration has no NavMeshData: no navigation mesh is installed");
}

void HCControllerWithNavmesh::OnDestroy()
{
    if (m_NavMeshDataInstance.Valid())
        engine::NavMesh::RemoveNavMeshData(m_NavMeshDataInstance);
}

} // namespace Tarvix::Tech
