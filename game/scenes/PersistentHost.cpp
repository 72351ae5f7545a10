#include "game/scenes/PersistentHost.h"

#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/EventDelegateManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "flow/GameConfig.h"
#include "flow/GameLevelManager.h"
#include "flow/ScreenManager.h"
#include "game/levels/TapLevelConfig.h"
#include "game/scenes/GameScreens.h"
#include "game/scenes/SceneNames.h"
#include "game/validate/Validate.h"

namespace game
{
namespace
{
using namespace Tarvix::Tech;

template <class T>
T* AddManager(engine::World& world, TarvixSDK& host, const char* name)
{
    engine::SceneObject* node = world.CreateObject(name, &host.GetSceneObject());
    host.m_ManagerTransforms.push_back(node->Handle());
    return node->AddComponent<T>();
}

void ConfigureLevels(GameLevelManager& levels)
{
    levels.m_GameConfig = std::make_shared<GameConfig>();
    levels.m_ScenesToHandleLoad = {SceneNames::GAME_SCENE};
    std::vector<std::string> problems;
    TapLevelList list = LoadTapLevelList(ShippedAssetDir() / "levels" / "TapLevels.json", problems);
    if (!problems.empty())
    {
        // A bad list is refused whole: the level manager then reports that it has nothing to play.
        for (const std::string& p : problems)
            engine::Log::Error("Levels", p);
        return;
    }
    levels.m_LevelListSO = list.list;
    levels.m_LevelsToLoopFrom = list.levelsToLoopFrom;
}
} // namespace

void BuildPersistentHost(engine::World& world)
{
    engine::SceneObject* hostObject = world.CreateObject("TarvixSDK");
    auto* host = hostObject->AddComponent<TarvixSDK>();
    host->m_InitOnAwake = true;
    host->m_TarvixSDKConfiguration = std::make_shared<TarvixSDKModuleConfig>();

    AddManager<DBManager>(world, *host, "DBManager");
    engine::SceneObject* busNode = world.CreateObject("EventManager", hostObject);
    busNode->AddComponent<EventDelegateManager>();
    busNode->AddComponent<EventManager>();
    host->m_ManagerTransforms.push_back(busNode->Handle());
    auto* ui = AddManager<UIManager>(world, *host, "UIManager");
    auto* currency = AddManager<CurrencyManager>(world, *host, "CurrencyManager");
    auto* screens = AddManager<ScreenManager>(world, *host, "ScreenManager");
    ConfigureLevels(*AddManager<GameLevelManager>(world, *host, "GameLevelManager"));

    const GameScreens built = BuildGameScreens(world, hostObject);
    ui->m_CanvasParent = built.canvas->Handle();
    ui->m_UIObjects = built.uiObjects;
    ui->m_SceneToCanvasTypeConfig = {{1, Bindings::GameCanvasScreenTypes::StartScreen}};
    currency->m_CoinsUI = built.coinPanel;
    screens->m_LoadingPanel = built.loadingPanel->Handle();
    screens->m_LoadingBar = built.loadingBar;
}

} // namespace game
