#pragma once
// The level controller that lives on the persistent host: keeps the level number and attempt
// count in the store, builds the configured level when a handled scene loads, reports progress.
#include "Modules/SDK-Module/ITarvixManager.h"
#include "engine/core/Component.h"
#include "flow/IGameController.h"
#include "flow/LevelListSO.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Scene;
}

namespace Tarvix::Tech
{

class DBManager;
class EventManager;

class GameLevelManager : public engine::Component, public ITarvixManager, public IGameController
{
public:
    struct Payload
    {
        int CurrentLevelNumber = 1;
        int AtteptNumber = 1; // failed attempts plus one, across all levels
    };
    static inline const std::string DB_KEY = "GameLevelManager_DB_Key";

    void Init() override;
    void OnEnable() override;
    void OnDisable() override;

    int CurrentLevelNumber() const override { return m_CurrentPayload.CurrentLevelNumber; }
    void SetCurrentLevelNumber(int) override {} // changes only through CompleteLevel
    int CurrencyCollectedInLevel() const override { return 0; }
    void SetCurrencyCollectedInLevel(int) override {}
    void CompleteLevel(bool success, int currencyCollected) override;
    Tarvix::Tech::GameConfig* GameConfig() override { return m_GameConfig.get(); }
    void LoadConfiguration() {}

    int AttemptNumber() const { return m_CurrentPayload.AtteptNumber; }
    ILevelConfig* CurrentLevelConfig() const { return m_CurrentLevelConfig; }
    engine::SceneObject* CurrentLevelRoot() const;

    // Editor-set.
    std::shared_ptr<Tarvix::Tech::GameConfig> m_GameConfig;
    std::shared_ptr<ILevelConfig> m_OverrideLevelConfig;
    int m_LevelsToLoopFrom = 1;
    std::vector<std::string> m_ScenesToHandleLoad;
    std::shared_ptr<LevelListSO> m_LevelListSO;

private:
    void OnSceneLoaded(engine::Scene& scene);
    void LoadPayload();
    void StorePayload();
    void Publish(engine::SceneObject* root);

    Payload m_CurrentPayload;
    engine::Weak<DBManager> m_DBManager;
    engine::Weak<EventManager> m_EventManager;
    ILevelConfig* m_CurrentLevelConfig = nullptr; // owned by the level list or the override
    engine::Weak<engine::SceneObject> m_CurrentRoot;
    int m_SceneLoadedListener = 0;
};

} // namespace Tarvix::Tech
