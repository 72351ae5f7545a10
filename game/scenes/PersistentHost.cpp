/*
 * Builds what outlives a single scene: the SDK host with its managers, the level controllers, the
 * sound player and the canvas. Managers come first and the screens after them, because the last
 * part links the screens' handles into managers that must already exist. Shipped assets are loaded
 * along the way, and their problems are logged instead of stopping the build. Most managers are
 * children of the host and are listed on it in the order they are created, while the slash
 * controller and the sound player stand on roots of their own.
 */
#include "game/scenes/PersistentHost.h"

#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/EventDelegateManager.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Managers/ABTestManager.h"
#include "Modules/SDK-Module/Managers/AdsManager.h"
#include "Modules/SDK-Module/Managers/GameSDKInitialize.h"
#include "Modules/SDK-Module/Managers/GlobalPoolManager.h"
#include "Modules/SDK-Module/Managers/HapticManager.h"
#include "Modules/SDK-Module/Managers/NetworkManager.h"
#include "Modules/SDK-Module/Managers/PaletteManager.h"
#include "Modules/SDK-Module/Managers/ParticleManager.h"
#include "Modules/SDK-Module/Managers/ParticleSetAsset.h"
#include "Modules/SDK-Module/Managers/SettingsManager.h"
#include "Modules/SDK-Module/Managers/TimeConfigAsset.h"
#include "Modules/SDK-Module/Managers/TimeManager.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "Modules/UI-Module/UIManager.h"
#include "currency/CurrencyManager.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/pool/PoolSet.h"
#include "flow/HCControllerWithNavmesh.h"
#include "flow/ScreenManager.h"
#include "game/forwardstack/StackSetup.h"
#include "game/levels/SlashLevelList.h"
#include "game/modes/GameModes.h"
#include "game/palettes/PaletteAsset.h"
#include "game/scenes/GameScreens.h"
#include "game/scenes/GameSounds.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/ShippedPools.h"
#include "game/scenes/ShopScene.h"
#include "game/scenes/UpgradeRow.h"
#include "game/templates/SlashCatalogue.h"
#include "game/ui/DeveloperMenu.h"
#include "game/ui/ZoningRow.h"
#include "game/validate/Validate.h"

namespace game
{
namespace
{
using namespace Tarvix::Tech;

// Makes a named child of the host, lists it and puts the manager on it. The list follows the order
// of the calls, so moving a call in BuildPersistentHost also moves that manager in the host's
// list.
template <class T>
T* AddManager(engine::World& world, TarvixSDK& host, const char* name)
{
    engine::SceneObject* node = world.CreateObject(name, &host.GetSceneObject());
    host.m_ManagerTransforms.push_back(node->Handle());
    return node->AddComponent<T>();
}

// Authoring problems are reported and the asset's sound entries used; `tarvix validate` lists them all.
void Report(const std::vector<std::string>& problems)
{
    for (const std::string& p : problems)
        engine::Log::Error("Assets", p);
}

// The slash-action controller on its own root (it keeps itself across scene loads). A bad level
// list is refused whole, with every problem logged: the controller then reports at the scene load
// that it has nothing to play, instead of failing in the middle of a frame.
HCControllerWithNavmesh* AddLevelController(engine::World& world)
{
    engine::SceneObject* node = world.CreateObject("HCControllerWithNavmesh");
    auto* controller = node->AddComponent<HCControllerWithNavmesh>();
    // Has to be set before the level list is loaded: the loader is given this catalogue by
    // dereferencing it.
    controller->m_GameConfig = MakeSlashCatalogue();
    controller->m_ScenesToHandleLoad = {SceneNames::GAME_SCENE, ART_SCENE_2};
    std::vector<std::string> problems;
    SlashLevelList list =
        LoadSlashLevelList(ShippedSlashDir(), *controller->m_GameConfig, problems, NavBake::OnFirstUse);
    if (!problems.empty())
    {
        for (const std::string& p : problems)
            engine::Log::Error("Levels", p);
        // The controller is returned even though its list stays empty, so callers always get a
        // valid pointer and have to allow for no levels.
        return controller;
    }
    // Reached only when there were no problems at all; a single bad level keeps the whole list
    // out, so a partly loaded list never gets this far.
    controller->m_LevelConfigs = list.Configs();
    controller->m_LevelsToLoopFrom = list.levelsToLoopFrom;
    return controller;
}

// Palettes with a problem are left out whole (each problem logged): the levels keep their colours.
void AddPaletteManager(engine::World& world, TarvixSDK& host)
{
    // The manager is added before the file is read, so it exists and is listed even when the
    // palettes cannot be used.
    auto* palettes = AddManager<PaletteManager>(world, host, "PaletteManager");
    PaletteAssetLoad load =
        LoadPalettes(ShippedAssetDir() / PALETTES_FOLDER / PALETTES_FILE, SlashMaterialsByName());
    Report(load.errors);
    // Settings and worlds are handed over together or not at all, which keeps the manager from
    // holding one without the other.
    if (!load.Ok())
        return;
    palettes->m_PaletteSettings = load.settings;
    palettes->m_PaletteConfigs = load.worlds;
}
} // namespace

void BuildPersistentHost(engine::World& world)
{
    engine::SceneObject* hostObject = world.CreateObject("TarvixSDK");
    auto* host = hostObject->AddComponent<TarvixSDK>();
    host->m_InitOnAwake = true;
    host->m_TarvixSDKConfiguration = std::make_shared<TarvixSDKModuleConfig>();

    AddManager<DBManager>(world, *host, "DBManager");
    // Both event components share one node, so it is made and listed by hand: calling AddManager
    // twice would give two nodes and two entries.
    engine::SceneObject* busNode = world.CreateObject("EventManager", hostObject);
    busNode->AddComponent<EventDelegateManager>();
    busNode->AddComponent<EventManager>();
    host->m_ManagerTransforms.push_back(busNode->Handle());
    auto* ui = AddManager<UIManager>(world, *host, "UIManager");
    auto* currency = AddManager<CurrencyManager>(world, *host, "CurrencyManager");
    auto* settings = AddManager<SettingsManager>(world, *host, "SettingsManager");
    AddManager<HapticManager>(world, *host, "HapticManager");
    auto* particles = AddManager<ParticleManager>(world, *host, "ParticleManager");
    const ParticleSetLoad particleSet = LoadParticleSet(ShippedAssetDir() / "particles" / "ParticleSet.json");
    Report(particleSet.errors);
    // Applied even when errors were reported, unlike the palettes: the sound entries are kept. The
    // time configurations below are treated the same way.
    particles->particlesConfiguration = particleSet.Configs();
    auto* time = AddManager<TimeManager>(world, *host, "TimeManager");
    const TimeConfigLoad timeConfigs = LoadTimeConfigs(ShippedAssetDir() / "time" / "TimeConfigs.json");
    Report(timeConfigs.errors);
    time->m_TimeConfigDatas = timeConfigs.datas;
    engine::SceneObject* poolNode = world.CreateObject("GlobalPoolManager", hostObject);
    // The pools are installed before GlobalPoolManager joins them on the same node, so the set is
    // already filled when the manager is added.
    Report(InstallShippedPools(*poolNode->AddComponent<engine::PoolSet>()));
    poolNode->AddComponent<GlobalPoolManager>();
    host->m_ManagerTransforms.push_back(poolNode->Handle());
    auto* screens = AddManager<ScreenManager>(world, *host, "ScreenManager");
    AddManager<ABTestManager>(world, *host, "ABTestManager");
    auto* network = AddManager<NetworkManager>(world, *host, "NetworkManager");
    AddManager<AdsManager>(world, *host, "AdsManager");
    AddPaletteManager(world, *host);
    AddUpgradeSystem(world, *host);
    // Sits under the host but is left out of its manager list, unlike the nodes made by
    // AddManager.
    world.CreateObject("GameSDKInitialize", hostObject)->AddComponent<GameSDKInitialize>();
    HCControllerWithNavmesh* controller = AddLevelController(world);
    AddForwardStackController(world);
    AddSoundManager(world);

    // The screens hang under the host, so they last as long as it does. The result is a local:
    // what the managers need is copied out of it below, and the rest is dropped.
    const GameScreens built = BuildGameScreens(world, hostObject);
    AddZoningRow(world, *host, *built.startPanel);
    ui->m_CanvasParent = built.canvas->Handle();
    ui->m_UIObjects = built.uiObjects;
    // Ties a scene's build index to the screen it opens on. Index 1 is the slash-action scene; the
    // other indices are looked up by name, so they follow the build list if it changes.
    ui->m_SceneToCanvasTypeConfig = {
        {1, Bindings::GameCanvasScreenTypes::StartScreen},
        {world.BuildIndexOf(ART_SCENE_2), Bindings::GameCanvasScreenTypes::StartScreen}};
    // Every mode's gameplay scene opens on the start screen.
    for (const GameMode& mode : GameModes())
        if (mode.scene != std::string(SceneNames::GAME_SCENE))
            ui->m_SceneToCanvasTypeConfig.push_back(
                {world.BuildIndexOf(mode.scene), Bindings::GameCanvasScreenTypes::StartScreen});
    currency->m_CoinsUI = built.coinPanel;
    // The loading panel comes as a plain pointer and is turned into a handle here, while the bar
    // is already a weak link.
    screens->m_LoadingPanel = built.loadingPanel->Handle();
    screens->m_LoadingBar = built.loadingBar;
    settings->m_Popup = built.settingsPanel;
    network->m_Popup = built.networkPopup;
    network->m_RetryButton = built.retryButton;
#if TARVIX_DEVELOPER_MENU
    const auto& levels = controller->LevelConfigList();
    // The menu gets a list of its own, built from the controller's entries. If the level list was
    // refused, that list is empty.
    BuildDeveloperMenu(world, hostObject, {levels.begin(), levels.end()});
#else
    (void)controller;
#endif
}

} // namespace game
