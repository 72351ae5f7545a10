#include "game/scenes/BuildList.h"

#include "Modules/SDK-Module/TarvixTypes.h"
#include "Modules/UI-Module/SplashFade.h"
#include "engine/core/World.h"
#include "game/modes/GameModes.h"
#include "game/scenes/FirstScene.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/PersistentHost.h"
#include "game/scenes/SceneNames.h"
#include "game/scenes/ShopScene.h"
#include "game/ui/UIBuilder.h"
#include "slash/SlashTypes.h"

#include <cctype>

namespace game
{
namespace
{
void BuildSplash(engine::Scene&)
{
    engine::World& world = engine::CurrentWorld();
    BuildPersistentHost(world);
    engine::SceneObject* canvas = ui::MakeCanvas(world, "SplashCanvas", 10);
    ui::MakePanel(world, canvas, "Backdrop", {{0.5f, 0.5f}, {0, 0}, {540, 960}}, {0.06f, 0.07f, 0.12f, 1.0f});
    ui::MakeLabel(world, canvas, "Title", "TARVIX", {{0.5f, 0.45f}, {0, 0}, {480, 100}}, 88,
                  ui::Colors::COIN);
    canvas->AddComponent<Tarvix::Tech::SplashFade>()->m_SceneToLoad = FirstGameplayScene();
}

} // namespace

void InstallBuildList(engine::World& world)
{
    // The modules the game plays name their types and states before any scene is built.
    Tarvix::Tech::RegisterSdkTypes();
    Tarvix::Tech::RegisterSlashTypes();
    world.AddSceneToBuild(SceneNames::SPLASH, BuildSplash);
    const std::vector<GameMode>& modes = GameModes();
    world.AddSceneToBuild(modes.front().scene, modes.front().build);
    world.AddSceneToBuild(SHOP_SCENE, BuildShopScene);
    // The gameplay scene the shop leads back to: the same slash levels under the shop's name for it.
    world.AddSceneToBuild(ART_SCENE_2, BuildGameScene);
    // The other modes after these, so the first four build indices stay where saves and scripts expect.
    for (std::size_t i = 1; i < modes.size(); ++i)
        world.AddSceneToBuild(modes[i].scene, modes[i].build);
}

int ResolveScene(const engine::World& world, const std::string& indexOrName)
{
    if (indexOrName.empty())
        return -1;
    bool digits = true;
    for (char c : indexOrName)
        digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (!digits)
        return world.BuildIndexOf(indexOrName);
    if (indexOrName.size() > 6)
        return -1;
    const int index = std::stoi(indexOrName);
    return index < static_cast<int>(world.BuildList().size()) ? index : -1;
}

} // namespace game
