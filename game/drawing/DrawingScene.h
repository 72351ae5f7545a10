#pragma once
// The drawing mode's gameplay scene "DrawingScene": the per-scene host with its LevelManager, an
// orthographic camera looking at the drawing plane, the board behind it with its line, its
// DrawingBoard and the tube generator, the round that starts and ends a level, the reward for a
// won level and the hint line. The level (ball, goal, boxes) is built by the drawing controller
// once the scene has loaded.
namespace engine
{
class Scene;
}

namespace game
{

inline constexpr const char* DRAWING_SCENE = "DrawingScene";

void BuildDrawingScene(engine::Scene& scene);

} // namespace game
