#pragma once
// The persistent controller of a game mode: T1 is the concrete controller, T2 its level
// configuration. It becomes the current controller when created, and rebuilds the level on every
// load of a scene it handles. Subclasses keep the stored record.
#include "Modules/SDK-Module/Constants.h"
#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/PaletteManager.h"
#include "Modules/SDK-Module/SingletonInstance.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "engine/core/Log.h"
#include "engine/core/StoredSettings.h"
#include "flow/GameConfig.h"
#include "flow/IGameController.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Tarvix::Tech
{

template <class T1, class T2>
class BaseGameController : public SingletonInstance<T1>, public IGameController
{
public:
    Tarvix::Tech::GameConfig* GameConfig() override { return m_GameConfig.get(); }

    const std::vector<std::shared_ptr<T2>>& LevelConfigList() const { return m_LevelConfigs; }
    int OverrideLevelIndex() const { return m_OverrideLevelIndex; }
    int LevelsToLoopFrom() const { return m_LevelsToLoopFrom; }
    Tarvix::Tech::DBManager* DBManager() const { return m_DBManager.Get(); }
    T2* CurrentLevelConfig() const { return m_CurrentLevelConfig; }
    // The palette world of this mode's levels.
    virtual PaletteManager::PaletteWorld PaletteWorld() const { return PaletteManager::PaletteWorld::SET_1; }

    void Start() override
    {
        this->GetWorld().SetTargetFrameRate(-1); // the display's refresh rate
    }

    void OnEnable() override
    {
        m_SceneLoadedListener =
            this->GetWorld().AddSceneLoadedListener([this](engine::Scene& scene) { OnSceneLoaded(scene); });
    }

    void OnDisable() override
    {
        this->GetWorld().RemoveSceneLoadedListener(m_SceneLoadedListener);
        m_SceneLoadedListener = 0;
    }

    // Editor-set.
    std::shared_ptr<Tarvix::Tech::GameConfig> m_GameConfig;
    int m_OverrideLevelIndex = -1;
    std::shared_ptr<T2> m_OverrideLevelConfig;
    int m_LevelsToLoopFrom = 2;
    std::vector<std::string> m_ScenesToHandleLoad;
    std::vector<std::shared_ptr<T2>> m_LevelConfigs;

protected:
    void Setup() override
    {
        TarvixSDK* host = TarvixSDK::Instance();
        host->SetController(this);
        m_DBManager = engine::WeakOf(host->template GetManager<Tarvix::Tech::DBManager>());
        m_EventManager = engine::WeakOf(host->template GetManager<EventManager>());
        PaletteManager* palettes = nullptr;
        m_IsPaletteManagerAvailable = host->TryGetManager(palettes);
        m_PaletteManager = engine::WeakOf(palettes);
    }

    // The subclass loads its record, sets the level configuration and reports the level start.
    virtual void OnBeforeBuildingLevel() = 0;
    virtual void OnAfterBuildingLevel() {}

    // The configuration for the current level number, wrapped onto the list.
    T2* LevelConfigForCurrentNumber() const
    {
        if (m_LevelConfigs.empty())
            return nullptr;
        // Level numbers start at 1; anything lower (an override index of 0, say) has no configuration.
        if (CurrentLevelNumber() < 1)
        {
            engine::Log::Error(engine::ShortTypeName<T1>(),
                               "level number " + std::to_string(CurrentLevelNumber()) +
                                   " has no level configuration: numbers start at 1");
            return nullptr;
        }
        const engine::Result<int> n = Constants::GetLoopingNumber(
            CurrentLevelNumber(), static_cast<int>(m_LevelConfigs.size()), m_LevelsToLoopFrom);
        if (!n)
        {
            // Authoring data the validator also reports; the scene still loads, without a level. Said once
            // per load, though the override index looks the level up a second time.
            if (std::exchange(m_LoopFromReported, true))
                return nullptr;
            engine::Log::Error(engine::ShortTypeName<T1>(),
                               "m_LevelsToLoopFrom = " + std::to_string(m_LevelsToLoopFrom) +
                                   " does not fit the " + std::to_string(m_LevelConfigs.size()) +
                                   " level configurations: " + n.Error());
            return nullptr;
        }
        return m_LevelConfigs[static_cast<std::size_t>(n.Value() - 1)].get();
    }

    T2* m_CurrentLevelConfig = nullptr; // owned by the level list or the override
    engine::Weak<Tarvix::Tech::DBManager> m_DBManager;
    engine::Weak<EventManager> m_EventManager;
    engine::Weak<PaletteManager> m_PaletteManager;
    bool m_IsPaletteManagerAvailable = false;

private:
    mutable bool m_LoopFromReported = false; // during the current scene load

private:
    // The level configuration the developer menu stored by name (the last of that name), or null.
    T2* StoredOverrideConfig() const
    {
        const std::string name =
            engine::StoredSettings::Current().GetString(Constants::KEY_OVERRIDE_LEVEL_STRING);
        if (name.empty())
            return nullptr;
        for (auto it = m_LevelConfigs.rbegin(); it != m_LevelConfigs.rend(); ++it)
            if (*it && (*it)->m_Name == name)
                return it->get();
        engine::Log::Warning(engine::ShortTypeName<T1>(), "the stored level override \"" + name +
                                                              "\" names no level configuration; playing on");
        return nullptr;
    }

    void OnSceneLoaded(engine::Scene& scene)
    {
        m_LoopFromReported = false;
        if (std::find(m_ScenesToHandleLoad.begin(), m_ScenesToHandleLoad.end(), scene.Name()) ==
            m_ScenesToHandleLoad.end())
            return;
        // Each mode has its controller: the one whose scene loads is the one its level ends to.
        TarvixSDK::Instance()->SetController(this);
        if (m_GameConfig)
            m_GameConfig->Init();
        OnBeforeBuildingLevel();
        if (m_EventManager)
            m_EventManager->TriggerEvent(Bindings::Events::OnLevelLoaded); // before the level exists
        if (m_OverrideLevelConfig)
            m_CurrentLevelConfig = m_OverrideLevelConfig.get();
        else if (T2* stored = StoredOverrideConfig())
            m_CurrentLevelConfig = stored; // the level number, and what winning stores, stay as they are
        else if (m_OverrideLevelIndex != -1)
        {
            SetCurrentLevelNumber(m_OverrideLevelIndex); // in memory only, until the next CompleteLevel
            m_CurrentLevelConfig = LevelConfigForCurrentNumber();
        }
        if (!m_CurrentLevelConfig)
        {
            engine::Log::Error(engine::ShortTypeName<T1>(),
                               "no level configuration to build for scene \"" + scene.Name() + "\"" +
                                   (m_LevelConfigs.empty() ? ": the level list is empty" : ""));
            return;
        }
        if (m_IsPaletteManagerAvailable && m_PaletteManager)
            m_PaletteManager->ApplyPaletteBasedOnWorldNumber(PaletteWorld(), CurrentLevelNumber());
        m_CurrentLevelConfig->BuildLevel(*this);
        OnAfterBuildingLevel();
    }

    int m_SceneLoadedListener = 0;
};

} // namespace Tarvix::Tech
