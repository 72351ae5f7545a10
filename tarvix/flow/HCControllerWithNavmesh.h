#pragma once
// The hyper-casual controller that also installs the level's navigation mesh before each build,
// replacing whatever was installed, and removes it when destroyed.
#include "flow/HCController.h"

#include "engine/nav/NavMesh.h"

namespace Tarvix::Tech
{

class HCControllerWithNavmesh : public HCController
{
public:
    void OnDestroy() override;

    const engine::NavMeshDataInstance& NavMeshDataInstance() const { return m_NavMeshDataInstance; }

protected:
    void OnBeforeBuildingLevel() override;

private:
    HCLevelConfig* ConfigAboutToBeBuilt() const;

    engine::NavMeshDataInstance m_NavMeshDataInstance;
};

} // namespace Tarvix::Tech
