/*
 * Creates the host object with the level manager beneath it and ties that manager to the
 * persistent canvas's start button. The button is searched for right here, so the canvas has to be
 * built first. Callers append further managers after this one.
 */
#include "game/scenes/LevelHost.h"

#include "Modules/SDK-Module/BaseGameManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "flow/LevelManager.h"
#include "game/scenes/GameScreens.h"

namespace game
{

Tarvix::Tech::GameManager& BuildLevelHost(engine::World& world)
{
    engine::SceneObject* hostObject = world.CreateObject("GameManager");
    auto* host = hostObject->AddComponent<Tarvix::Tech::GameManager>();
    engine::SceneObject* levelNode = world.CreateObject("LevelManager", hostObject);
    auto* level = levelNode->AddComponent<Tarvix::Tech::LevelManager>();
    level->m_TapToStartButton = engine::WeakOf(FindTapToStartButton(world));
    host->m_ManagerTransforms.push_back(levelNode->Handle());
    return *host;
}

} // namespace game
