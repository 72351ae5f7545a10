#pragma once
// The gameplay scene "GameScene" (build index 1) of the slash-action mode: the per-scene host
// GameManager with its managers (LevelManager, the Player, DrawingManager), the character, the
// cameras, the light and the look of the world. The level itself is built by the persistent
// controller once the scene has loaded.
namespace engine
{
class Scene;
}

namespace game
{

void BuildGameScene(engine::Scene& scene);

} // namespace game
