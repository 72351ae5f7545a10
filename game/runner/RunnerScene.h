#pragma once
// The runner mode's gameplay scene: the runner waiting at the start of the level, a camera that
// follows it from behind and above, the per-scene host with the level manager (its start button
// sets the runner off), the reward of a won level, and the runner controller, which builds the
// level once the scene has loaded.
namespace engine
{
class Scene;
}

namespace game
{

inline constexpr const char* RUNNER_SCENE = "RunnerScene";

void BuildRunnerScene(engine::Scene& scene);

} // namespace game
