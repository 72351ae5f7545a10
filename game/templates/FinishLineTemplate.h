#pragma once
// "FinishLine": a trigger across the path on the finish-line layer, shown as a chequered strip
// between two posts under a banner. The last piece of every level places one.
namespace engine
{
class SceneObject;
}

namespace game
{

inline constexpr float FINISH_LINE_WIDTH = 12.0f;

engine::SceneObject* BuildFinishLine(engine::SceneObject* parent);

} // namespace game
