#pragma once
// The obstacles of the catalogue: triggers on the obstacle layer that kill the player on contact.
//   "Obstacle_Barrel"  BarrelObstacle: blows up (BombBlast) and disappears when hit.
//   "Obstacle_Spikes"  DefaultObstacle: a bed of spikes on the ground.
//   "Obstacle_Saw"     DefaultObstacle: an upright spinning blade.
namespace engine
{
class SceneObject;
}

namespace game
{

engine::SceneObject* BuildBarrel(engine::SceneObject* parent);
engine::SceneObject* BuildSpikes(engine::SceneObject* parent);
engine::SceneObject* BuildSaw(engine::SceneObject* parent);

} // namespace game
