/*
 * Holds the table of game modes and the lookups over it by id and by scene name. The lookups
 * return pointers into that one table, so callers can compare modes by address and need not free
 * anything. Order matters: the first entry also serves as the default mode.
 */
#include "game/modes/GameModes.h"

#include "game/drawing/DrawingScene.h"
#include "game/drawing/DrawingSim.h"
#include "game/forwardstack/StackLevelPlay.h"
#include "game/forwardstack/StackScene.h"
#include "game/idle/IdleArcadeScene.h"
#include "game/idle/IdleLevel.h"
#include "game/idle/IdleSim.h"
#include "game/runner/RunnerScene.h"
#include "game/runner/RunnerSim.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/SceneNames.h"
#include "game/sim/SlashSim.h"

namespace game
{

const std::vector<GameMode>& GameModes()
{
    // Built on the first call and constant from then on, so pointers to its entries stay valid
    // until the program exits.
    static const std::vector<GameMode> modes = {
        {"slash", "SLASH", SceneNames::GAME_SCENE, "Touch the hero, draw through the enemies", BuildGameScene,
         RunSlashSim, SlashLevelLine},
        {"forwardstack", "STACK", FORWARD_STACK_SCENE, "Swipe to steer: gather nodes, dodge the walls",
         BuildForwardStackScene, RunForwardStackSim, StackLevelLine},
        {"drawing", "DRAW", DRAWING_SCENE, "Draw a line that rolls the ball to the flag", BuildDrawingScene,
         RunDrawingSim, DrawingLevelLine},
        {"runner", "RUNNER", RUNNER_SCENE, "Hold the screen to slow the blocks down", BuildRunnerScene,
         RunRunnerSim, RunnerLevelLine},
        {"idle", "SHOP FLOOR", IDLE_ARCADE_SCENE, "Drag anywhere to walk; stock shelves, take the cash",
         BuildIdleArcadeScene, RunIdleSim, nullptr},
    };
    return modes;
}

const GameMode* FindGameMode(const std::string& id)
{
    if (id.empty())
        return &GameModes().front();
    for (const GameMode& mode : GameModes())
        if (id == mode.id)
            return &mode;
    // An unknown id gives null and not the default, so a mistyped mode can be told apart from an
    // omitted one.
    return nullptr;
}

const GameMode* GameModeOfScene(const std::string& sceneName)
{
    for (const GameMode& mode : GameModes())
        if (sceneName == mode.scene)
            return &mode;
    return nullptr;
}

std::string KnownGameModes()
{
    std::string ids;
    // The separator goes before each id but the first, giving "slash, forwardstack, drawing,
    // runner, idle".
    for (const GameMode& mode : GameModes())
        ids += (ids.empty() ? "" : ", ") + std::string(mode.id);
    return ids;
}

} // namespace game
