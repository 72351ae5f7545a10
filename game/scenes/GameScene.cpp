/*
 * Builds the world of the slash-action mode in a single pass: the look, then the level host, then
 * the character, the drawing surface and the cameras, and last the helpers that hang under the
 * host. The host's manager list grows in that order, with the level manager put in first by
 * BuildLevelHost. The character has to exist before the camera rig, the upgrade effects and the
 * hero's look, which are all tied to it. The start button and the multiplier meter belong to the
 * persistent canvas and are found by search, so that canvas has to be built before this scene.
 */
#include "game/scenes/GameScene.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "Modules/SDK-Module/Managers/PlayAudioOnStart.h"
#include "Modules/UI-Module/MultiplierMeter.h"
#include "drawing/DrawingManager.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "flow/LevelManager.h"
#include "game/levels/WinPayout.h"
#include "game/levels/WinStars.h"
#include "game/scenes/GameScreens.h"
#include "game/scenes/LeaderBoardPanel.h"
#include "game/scenes/LevelHost.h"
#include "game/scenes/SlashCameraRig.h"
#include "game/shop/ShippedInventory.h"
#include "game/templates/Layers.h"
#include "game/templates/PlayerTemplate.h"
#include "game/templates/SlashMaterials.h"
#include "game/templates/SlashPiece.h"
#include "game/upgrades/SlashUpgrades.h"
#include "leaderboard/LeaderBoardManager.h"
#include "shop/InventoryController.h"
#include "slash/Player.h"

namespace game
{
namespace
{
// Where the character waits for the start: on the first piece, a little past its start.
constexpr glm::vec3 PLAYER_START{0.0f, PATH_DEPTH + 0.02f, 1.0f};
// The drawn path is shown just above the ground it was drawn on, so the floor never hides it.
constexpr float DRAW_LINE_LIFT = 0.06f; // the line's points are where the ray hit

void SetTheLook(engine::World& world)
{
    engine::RenderSettings& look = engine::RenderSettings::Of(world);
    look.clearColor = {0.56f, 0.76f, 0.93f, 1.0f};
    look.fog = true;
    // Fog and background share one colour, so distant ground fades into the sky; with two colours
    // the far end of the path would stand out as a hard edge.
    look.fogColor = look.clearColor;
    look.fogStartDistance = 45.0f;
    look.fogEndDistance = 150.0f;
    look.ambientLight = {0.48f, 0.50f, 0.56f, 1.0f};

    engine::SceneObject* sun = world.CreateObject("Sun");
    sun->GetTransform().SetEulerAngles({55.0f, -30.0f, 0.0f});
    auto* light = sun->AddComponent<engine::Light>();
    light->color = {1.0f, 0.97f, 0.90f, 1.0f};
    light->intensity = 1.0f;
}

Tarvix::Tech::DrawingManager* AddDrawingManager(engine::World& world, engine::SceneObject& host)
{
    engine::SceneObject* node = world.CreateObject("DrawingManager", &host);
    node->GetTransform().SetPosition({0.0f, DRAW_LINE_LIFT, 0.0f});
    auto* line = node->AddComponent<engine::LineRenderer>();
    // Points count from this node, which is what makes its height matter: a point at y 0 is drawn
    // at 0.06 while the host stands at the origin. With world-space points the lift would be lost.
    line->useWorldSpace = false;
    line->width = 0.3f;
    line->color = DRAW_LINE_COLOR;
    auto* drawing = node->AddComponent<Tarvix::Tech::DrawingManager>();
    drawing->m_DrawLine = engine::WeakOf(line);
    drawing->m_BoardLayer = Layers::BOARD_MASK;
    return drawing;
}
} // namespace

void BuildGameScene(engine::Scene&)
{
    engine::World& world = engine::CurrentWorld();
    SetTheLook(world);

    Tarvix::Tech::GameManager* host = &BuildLevelHost(world);
    engine::SceneObject* hostObject = &host->GetSceneObject();

    engine::SceneObject* player = BuildPlayerCharacter(world, PLAYER_START);
    // Listed after the level manager, which BuildLevelHost has already added, and before the
    // drawing manager below.
    host->m_ManagerTransforms.push_back(player->Handle());
    Tarvix::Tech::DrawingManager* drawing = AddDrawingManager(world, *hostObject);
    host->m_ManagerTransforms.push_back(drawing->GetSceneObject().Handle());

    BuildSlashCameraRig(world, *player);
    // The meter is not part of this scene, so it is looked up and held weakly: this scene neither
    // owns it nor keeps it alive.
    world.CreateObject("WinPayout", hostObject)->AddComponent<WinPayout>()->m_Meter =
        engine::WeakOf(FindMultiplierMeter(world));
    world.CreateObject("SlashUpgradeEffects", hostObject)->AddComponent<SlashUpgradeEffects>()->m_Player =
        engine::WeakOf(player->GetComponent<Tarvix::Tech::Player>());
    world.CreateObject("WinStars", hostObject)->AddComponent<WinStars>()->m_Board =
        engine::WeakOf(BuildLeaderBoard(world));
    // Without a catalogue the scene is still complete: the inventory object and the hero's look
    // are simply left out, and the character stays as BuildPlayerCharacter made it.
    if (auto catalogue = LoadShippedInventory())
    {
        engine::SceneObject* shop = world.CreateObject("Inventory", hostObject);
        auto* inventory = shop->AddComponent<Tarvix::Tech::InventoryController>();
        inventory->m_Inventory = catalogue;
        auto* look = shop->AddComponent<HeroLook>();
        look->m_Inventory = engine::WeakOf(inventory);
        look->m_Hero = player->Handle();
    }
    auto* music = world.CreateObject("Music")->AddComponent<Tarvix::Tech::PlayAudioOnStart>();
    music->m_Sound = Tarvix::Tech::Bindings::Sounds::Music;
    music->m_Loop = true;
    // The level is built by the controller when this scene has loaded.
}

} // namespace game
