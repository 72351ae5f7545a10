/*
 * Keeps the player's world number and sets up the world that belongs to it. OnBeforeBuildingLevel
 * loads the record, picks the configuration and installs its navigation mesh. The level-changing
 * methods adjust the number and store it; the two navigation methods also reload the active scene,
 * which makes the change visible.
 */
#include "idlearcade/world/IdleArcadeController.h"

#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/PayloadField.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "flow/ScreenManager.h"

#include <climits>

namespace Tarvix::Tech::IdleArcade
{

void to_json(nlohmann::json& j, const IdleArcadeController::Payload& p)
{
    j = nlohmann::json{{"CurrentLevelNumber", p.CurrentLevelNumber}};
}

void from_json(const nlohmann::json& j, IdleArcadeController::Payload& p)
{
    p.CurrentLevelNumber = ReadPayloadInt(j, "CurrentLevelNumber", 1);
}

void IdleArcadeController::OnBeforeBuildingLevel()
{
    if (m_DBManager)
        m_CurrentPayload = GetPayload(*m_DBManager, KEY_IDLE_WORLD_PAYLOAD, Payload{});
    // A stored number below 1 is raised to 1 before the configuration is chosen, so the lookup
    // starts from a valid world number.
    if (m_CurrentPayload.CurrentLevelNumber < 1)
        m_CurrentPayload.CurrentLevelNumber = 1;
    m_CurrentLevelConfig = LevelConfigForCurrentNumber();
    InstallNavigation();
}

void IdleArcadeController::InstallNavigation()
{
    // Leaves existing navigation data untouched when the game does not ask for a mesh per level.
    if (!m_GameConfig || !m_GameConfig->NeedNavmeshInLevelGeneration)
        return;
    if (m_NavMeshDataInstance.Valid())
        engine::NavMesh::RemoveNavMeshData(m_NavMeshDataInstance);
    // Also clears data this controller did not add, so the new world's mesh does not overlap an
    // earlier one.
    engine::NavMesh::RemoveAllNavMeshData();
    // A missing mesh is worth a warning unless the configuration says that the world builds its
    // own navigation.
    if (m_CurrentLevelConfig && m_CurrentLevelConfig->NavMeshData)
        m_NavMeshDataInstance = engine::NavMesh::AddNavMeshData(m_CurrentLevelConfig->NavMeshData);
    else if (!m_CurrentLevelConfig || !m_CurrentLevelConfig->m_BuildsItsOwnNavigation)
        engine::Log::Warning("IdleArcadeController",
                             "the world's configuration has no NavMeshData: no navigation mesh is installed");
}

void IdleArcadeController::CompleteLevel(bool, int currencyCollected)
{
    // Stops at INT_MAX, because a further increment would be signed overflow. The number rises
    // whatever the first argument is, and the scene is not reloaded here.
    if (m_CurrentPayload.CurrentLevelNumber < INT_MAX)
        m_CurrentPayload.CurrentLevelNumber += 1;
    m_CurrencyCollectedInLevel = currencyCollected;
    StoreRecord();
}

void IdleArcadeController::GoToNextLevel()
{
    if (m_CurrentPayload.CurrentLevelNumber < INT_MAX)
        m_CurrentPayload.CurrentLevelNumber += 1;
    // Stored before the reload, so that reading the record while the level is built gives the new
    // number.
    StoreRecord();
    ReloadActiveScene();
}

void IdleArcadeController::GoToPreviousLevel()
{
    // World 1 is the floor: going back from it stores 1 again and reloads the same world.
    if (m_CurrentPayload.CurrentLevelNumber > 1)
        m_CurrentPayload.CurrentLevelNumber -= 1;
    StoreRecord();
    ReloadActiveScene();
}

void IdleArcadeController::StoreRecord()
{
    if (m_DBManager)
        SetPayload(*m_DBManager, KEY_IDLE_WORLD_PAYLOAD, m_CurrentPayload);
}

void IdleArcadeController::ReloadActiveScene()
{
    TarvixSDK* host = TarvixSDK::Instance();
    ScreenManager* screens = nullptr;
    // The callers have already stored the number, so giving up here delays the change without
    // losing it.
    if (!host || !host->TryGetManager(screens) || !screens)
    {
        engine::Log::Warning("IdleArcadeController", "no screen manager: the world changes at the next load");
        return;
    }
    // Switching to the active scene's own build index loads that scene afresh.
    if (engine::Scene* active = GetWorld().ActiveScene())
        screens->SwitchScene(active->BuildIndex());
}

void IdleArcadeController::OnDestroy()
{
    // The mesh was added through the static NavMesh interface, so it is removed explicitly when
    // the controller goes.
    if (m_NavMeshDataInstance.Valid())
        engine::NavMesh::RemoveNavMeshData(m_NavMeshDataInstance);
}

} // namespace Tarvix::Tech::IdleArcade
