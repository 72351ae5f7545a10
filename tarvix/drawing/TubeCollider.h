#pragma once
// The solid form of a tube with round caps around a path: a chain of static capsules, one per
// nearly straight stretch of the path. A tube of constant radius with round caps is exactly the
// union of capsules along its centre line, and neighbouring capsules share the sphere at their
// joint, so a ball rolls over the joints without a step.
#include <glm/glm.hpp>

#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

// The path's points that keep every dropped point within `tolerance` of the stretch that replaces
// it (first and last always kept; repeated points dropped).
std::vector<glm::vec3> SimplifyPath(const std::vector<glm::vec3>& path, float tolerance);

// Adds a child "TubeCollider" to `parent` with one capsule child per stretch of `localPath`
// (points in `parent`'s space), all on `parent`'s layer. Returns it, or nullptr for an empty path.
engine::SceneObject* BuildTubeCollider(engine::SceneObject& parent, const std::vector<glm::vec3>& localPath,
                                       float radius, float tolerance);

} // namespace Tarvix::Tech
