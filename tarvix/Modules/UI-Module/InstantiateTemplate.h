#pragma once
// Makes a copy of a template at a world position and rotation.
#include "engine/core/Component.h"
#include "flow/GameConfig.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Tarvix::Tech
{

class InstantiateTemplate : public engine::Component
{
public:
    // nullptr when the template makes nothing.
    static engine::SceneObject* instantiate(const ObjectTemplate& source, const glm::vec3& position,
                                            const glm::quat& rotation);
};

} // namespace Tarvix::Tech
