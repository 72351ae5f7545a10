/*
 * Builds the configured level when a handled scene loads and keeps the player's progress in the
 * store. Init finds the managers and reads the payload, and OnEnable subscribes to scene loads.
 * OnSceneLoaded then picks a config, builds it and passes the root to Publish. CompleteLevel
 * closes the loop: it changes the numbers and stores them, and the next handled load chooses its
 * level from them. The managers are held weakly and tested before use.
 */
#include "flow/GameLevelManager.h"

#include "Modules/SDK-Module/Constants.h"
#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/StatsPublisher.h"
#include "Modules/SDK-Module/PayloadField.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Log.h"
#include "flow/GameConfig.h"

#include <algorithm>
#include <climits>

namespace Tarvix::Tech
{
namespace
{
// The last number stays the last: a wrap would store a level that no start can build.
int SaturatingIncrement(int number)
{
    return number < INT_MAX ? number + 1 : number;
}
} // namespace

void to_json(nlohmann::json& j, const GameLevelManager::Payload& p)
{
    j = nlohmann::json{{"CurrentLevelNumber", p.CurrentLevelNumber}, {"AtteptNumber", p.AtteptNumber}};
}

void from_json(const nlohmann::json& j, GameLevelManager::Payload& p)
{
    p.CurrentLevelNumber = ReadPayloadInt(j, "CurrentLevelNumber", 1);
    p.AtteptNumber = ReadPayloadInt(j, "AtteptNumber", 1);
}

void GameLevelManager::Init()
{
    TarvixSDK* host = TarvixSDK::Instance();
    m_DBManager = engine::WeakOf(host->GetManager<DBManager>());
    m_EventManager = engine::WeakOf(host->GetManager<EventManager>());
    LoadPayload();
    if (m_GameConfig)
        m_GameConfig->Init();
}

void GameLevelManager::OnEnable()
{
    m_SceneLoadedListener = GetWorld().AddSceneLoadedListener([this](engine::Scene& s) { OnSceneLoaded(s); });
}

void GameLevelManager::OnDisable()
{
    GetWorld().RemoveSceneLoadedListener(m_SceneLoadedListener);
    m_SceneLoadedListener = 0;
}

void GameLevelManager::LoadPayload()
{
    // Without a database manager the payload keeps the numbers it has, 1 and 1 at the start.
    if (m_DBManager)
        m_CurrentPayload = GetPayload(*m_DBManager, DB_KEY, Payload{});
}

void GameLevelManager::StorePayload()
{
    if (m_DBManager)
        SetPayload(*m_DBManager, DB_KEY, m_CurrentPayload);
}

engine::SceneObject* GameLevelManager::CurrentLevelRoot() const
{
    return m_CurrentRoot.Get();
}

void GameLevelManager::Publish(engine::SceneObject* root)
{
    // A null root clears the handle, so CurrentLevelRoot stops returning the earlier level. The
    // event is still sent, with null.
    m_CurrentRoot = root ? root->Handle() : engine::Weak<engine::SceneObject>();
    TarvixSDK::Instance()->SetController(this);
    if (m_EventManager)
        m_EventManager->TriggerEvent(Bindings::Events::OnLevelLoaded, root);
}

void GameLevelManager::OnSceneLoaded(engine::Scene& scene)
{
    // Runs ahead of the scene filter, so the numbers follow the store even when this scene builds
    // nothing.
    LoadPayload();
    if (std::find(m_ScenesToHandleLoad.begin(), m_ScenesToHandleLoad.end(), scene.Name()) ==
        m_ScenesToHandleLoad.end())
        return;
    // The override bypasses the list, the level number and the level-start statistic.
    if (m_OverrideLevelConfig)
    {
        m_CurrentLevelConfig = m_OverrideLevelConfig.get();
        Publish(m_CurrentLevelConfig->BuildLevel(*this));
        return;
    }
    if (!m_LevelListSO || m_LevelListSO->Levels.empty())
    {
        engine::Log::Error("GameLevelManager",
                           "the level list is empty: scene \"" + scene.Name() + "\" has no level to play");
        return;
    }
    const int count = static_cast<int>(m_LevelListSO->Levels.size());
    const engine::Result<int> n =
        Constants::GetLoopingNumber(CurrentLevelNumber(), count, m_LevelsToLoopFrom);
    if (!n)
    {
        // Authoring data the validator also reports; the scene still loads, without a level.
        engine::Log::Error("GameLevelManager",
                           "scene \"" + scene.Name() + "\" builds no level: m_LevelsToLoopFrom " +
                               std::to_string(m_LevelsToLoopFrom) + " does not fit: " + n.Error());
        return;
    }
    // Looped numbers count from 1 and the vector from 0, so number 3 picks Levels[2]. The list
    // keeps ownership of the config.
    m_CurrentLevelConfig = m_LevelListSO->Levels[static_cast<std::size_t>(n.Value() - 1)].get();
    Publish(m_CurrentLevelConfig->BuildLevel(*this));
    StatsPublisher::LevelStart(CurrentLevelNumber(), "Level");
}

void GameLevelManager::CompleteLevel(bool success, int currencyCollected)
{
    if (success)
    {
        // Reported before the increment, so the statistic names the level just played: a win on
        // level 4 reports 4 and stores 5.
        StatsPublisher::LevelSuccess(CurrentLevelNumber(), "Level");
        m_CurrentPayload.CurrentLevelNumber = SaturatingIncrement(m_CurrentPayload.CurrentLevelNumber);
    }
    else
    {
        StatsPublisher::LevelFail(CurrentLevelNumber(), "Level");
        // A loss leaves the level number alone, so the same level is chosen again. A win does not
        // reset this count.
        m_CurrentPayload.AtteptNumber = SaturatingIncrement(m_CurrentPayload.AtteptNumber);
    }
    StorePayload();
    // The outcome is progress a crash must not take back: commit now, not at the next focus loss.
    if (m_DBManager)
        (void)m_DBManager->CommitDB();
}

} // namespace Tarvix::Tech
