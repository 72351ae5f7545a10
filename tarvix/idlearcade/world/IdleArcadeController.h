#pragma once
// The idle-arcade mode's controller. A "level" here is a world: one persistent shop floor that
// grows zone by zone. It keeps the world number in the store, picks the world's configuration,
// installs the world's baked navigation data before the build, and moves between worlds.
#include "flow/BaseGameController.h"
#include "idlearcade/world/IdleArcadeLevelConfig.h"

#include "engine/nav/NavMesh.h"

#include <string>

namespace Tarvix::Tech::IdleArcade
{

class IdleArcadeController : public BaseGameController<IdleArcadeController, IdleArcadeLevelConfig>
{
public:
    struct Payload
    {
        int CurrentLevelNumber = 1; // 1-based world number
    };
    static inline const std::string KEY_IDLE_WORLD_PAYLOAD = "KEY_IDLE_WORLD_PAYLOAD";

    int CurrentLevelNumber() const override { return m_CurrentPayload.CurrentLevelNumber; }
    void SetCurrentLevelNumber(int number) override { m_CurrentPayload.CurrentLevelNumber = number; }
    std::string LevelLabel() const override { return "World " + std::to_string(CurrentLevelNumber()); }
    int CurrencyCollectedInLevel() const override { return m_CurrencyCollectedInLevel; }
    void SetCurrencyCollectedInLevel(int amount) override { m_CurrencyCollectedInLevel = amount; }
    // A world is never lost: finishing one, well or not, moves on to the next.
    void CompleteLevel(bool success, int currencyCollected) override;

    // Store the new number and reload the active scene, which builds that world. World 1 is the
    // lowest: going back from it reloads world 1.
    void GoToPreviousLevel();
    void GoToNextLevel();

    const engine::NavMeshDataInstance& NavMeshDataInstance() const { return m_NavMeshDataInstance; }

    void OnDestroy() override;

protected:
    void OnBeforeBuildingLevel() override;

private:
    void StoreRecord();
    void ReloadActiveScene();
    void InstallNavigation();

    Payload m_CurrentPayload;
    engine::NavMeshDataInstance m_NavMeshDataInstance;
    int m_CurrencyCollectedInLevel = 0;
};

} // namespace Tarvix::Tech::IdleArcade
