#pragma once
// The forward-stack gameplay scene: the per-scene host with its LevelManager, the runner with its
// stack, the level's rules, the camera and the light. The level itself is built by the persistent
// StackController once the scene has loaded.
namespace engine
{
class Scene;
}

namespace game
{

inline constexpr const char* FORWARD_STACK_SCENE = "ForwardStackScene";

void BuildForwardStackScene(engine::Scene& scene);

} // namespace game
