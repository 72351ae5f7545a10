/*
 * Turns checked world files into level configs and hands them to the idle-arcade controller. A
 * config holds the shop floor and perhaps a map as level objects, the zones by id, and the rules
 * that link a source to its destinations. Worlds are read by number from 1 upwards when the
 * controller is first made, and later requests get that same controller.
 */
#include "game/idle/IdleLevel.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/HCLevelObject.h"
#include "game/idle/IdleShop.h"
#include "game/idle/ShopFittings.h"
#include "game/idle/ShopFloorTemplate.h"
#include "game/idle/ShopZoneTemplate.h"
#include "game/idle/map/ShopMapTemplate.h"
#include "game/validate/Validate.h"
#include "idlearcade/world/IdleArcadeController.h"
#include "idlearcade/world/IdleArcadeLevelConfig.h"

#include <system_error>

namespace game
{
namespace
{
using Tarvix::Tech::IZone;
using Tarvix::Tech::IdleArcade::IdleArcadeController;
using Tarvix::Tech::IdleArcade::IdleArcadeLevelConfig;

IZone::States StateNamed(const std::string& name)
{
    if (name == "HIDDEN")
        return IZone::States::HIDDEN;
    if (name == "AVAILABLE")
        return IZone::States::AVAILABLE;
    return IZone::States::AVAILABLE_FOR_UNLOCK; // the checks allow nothing else
}

std::shared_ptr<Tarvix::Tech::GameConfig> IdleCatalogue()
{
    auto config = std::make_shared<Tarvix::Tech::GameConfig>();
    config->NeedSplinesInLevelGeneration = false; // pieces stand where they are placed
    // On by default; a world with a map replaces it with navigation of its own in
    // MakeIdleLevelConfig.
    config->NeedNavmeshInLevelGeneration = true;
    return config;
}
} // namespace

std::shared_ptr<IdleArcadeLevelConfig> MakeIdleLevelConfig(const CheckedIdleWorld& world)
{
    auto config = std::make_shared<IdleArcadeLevelConfig>();
    config->m_Name = world.asset.file;
    // Navigation from the world file, used as it is unless a map below takes over.
    config->NavMeshData = world.nav;
    Tarvix::Tech::HCLevelConfig::Configuration floor;
    floor.LevelObject = MakeShopFloorTemplate(world.asset);
    config->LevelObjectConfigurations.push_back(std::move(floor));
    if (world.map)
    {
        // After the floor: the map's zone items join the shop it built.
        Tarvix::Tech::HCLevelConfig::Configuration tiles;
        tiles.LevelObject = MakeShopMapTemplate(world.map);
        config->LevelObjectConfigurations.push_back(std::move(tiles));
        // The stored navigation knows nothing of the map, so it is dropped and the level is marked
        // as building its own. The two settings belong together.
        config->NavMeshData = nullptr;
        config->m_BuildsItsOwnNavigation = true;
    }
    for (const IdleZoneEntry& entry : world.asset.zones)
    {
        IdleArcadeLevelConfig::Config zone;
        zone.DefaultState = StateNamed(entry.defaultState);
        zone.Zone = MakeShopZoneTemplate(entry);
        zone.LocalPostion = entry.position;
        // Zones turn only about the vertical axis, by the entry's yaw in degrees.
        zone.LocalRotation = {0.0f, entry.yawDegrees, 0.0f};
        // Stored under the id from the file, which is the name other data has to use for the zone.
        config->ZoneDict.Set(entry.id, std::move(zone));
    }
    for (const IdleChainRule& rule : world.asset.rules)
    {
        // Each ruleset is given a plain pointer to its config. That holds because the config lives
        // on the heap behind the shared pointer; copying the config by value would leave the
        // rulesets pointing at the old one.
        IdleArcadeLevelConfig::Ruleset& set = config->Rulesets.emplace_back(config.get());
        set.Source = rule.source;
        set.Destinations = rule.destinations;
    }
    return config;
}

IdleArcadeController* AddIdleArcadeController(engine::World& world)
{
    engine::SceneObject* node = world.CreateObject("IdleArcadeController");
    auto* controller = node->AddComponent<IdleArcadeController>();
    controller->m_GameConfig = IdleCatalogue();
    controller->m_ScenesToHandleLoad = {IDLE_ARCADE_SCENE};
    controller->m_LevelsToLoopFrom = 1;
    std::error_code ec;
    // Stops at the first missing number: with files 1, 2 and 4 present, only 1 and 2 are loaded.
    // The error code overload makes an unreadable path end the loop instead of throwing.
    for (int number = 1; std::filesystem::is_regular_file(IdleWorldPath(ShippedAssetDir(), number), ec);
         ++number)
    {
        engine::Result<CheckedIdleWorld> checked =
            LoadCheckedIdleWorld(IdleWorldPath(ShippedAssetDir(), number));
        if (!checked)
        {
            engine::Log::Error("IdleWorld", "the world is refused:\n" + checked.Error());
            // Worlds before the refused one stay playable, but none after it is loaded, so the
            // remaining levels keep numbers that match their files.
            break;
        }
        controller->m_LevelConfigs.push_back(MakeIdleLevelConfig(checked.Value()));
    }
    return controller;
}

IdleArcadeController* EnsureIdleArcadeController(engine::World& world)
{
    // Checked first so that building the scene again neither adds a second controller nor reads
    // the world files anew.
    if (IdleArcadeController::HasInstance())
        return IdleArcadeController::Instance();
    return AddIdleArcadeController(world);
}

} // namespace game
