#pragma once
// Moves a scene object along a path that starts where the object is when the tween starts and
// runs through the waypoints in order, optionally turning it to face a point further ahead.
#include "engine/core/Handle.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenPath.h"

#include <optional>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace engine::detail
{

class PathTween : public TweenCore
{
public:
    // `local`: the waypoints are in the parent's space and the local position moves.
    PathTween(Weak<SceneObject> object, std::vector<glm::vec3> waypoints, float seconds,
              const PathOptions& options, bool local);

    const TweenPath* Path() const { return m_Path ? &*m_Path : nullptr; }

protected:
    void Begin() override;
    void Render(double time, int loopIndex) override;

private:
    void Face(SceneObject& object, float fraction, const glm::vec3& at);

    Weak<SceneObject> m_Object;
    std::vector<glm::vec3> m_Waypoints;
    PathOptions m_Options;
    bool m_Local;
    std::optional<TweenPath> m_Path;
};

} // namespace engine::detail
