/*
 * Gives Scene its destructor and a fresh list of its parentless objects that are not destroyed.
 */
#include "engine/core/Scene.h"

#include "engine/core/SceneObject.h"

namespace engine
{

// Defaulted here because destroying the owned objects needs the complete SceneObject type.
Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const
{
    std::vector<SceneObject*> roots;
    for (const auto& o : m_Objects)
        if (!o->Parent() && !o->IsDestroyed())
            roots.push_back(o.get());
    return roots;
}

} // namespace engine
