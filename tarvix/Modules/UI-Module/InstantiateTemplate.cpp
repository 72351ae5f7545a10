/*
 * Runs the template's maker with a null argument and moves the result to the given pose; an empty
 * template is never called and yields nullptr.
 */
#include "Modules/UI-Module/InstantiateTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Tarvix::Tech
{

engine::SceneObject* InstantiateTemplate::instantiate(const ObjectTemplate& source, const glm::vec3& position,
                                                      const glm::quat& rotation)
{
    engine::SceneObject* copy = source ? source(nullptr) : nullptr;
    if (copy)
        copy->GetTransform().SetPositionAndRotation(position, rotation);
    return copy;
}

} // namespace Tarvix::Tech
