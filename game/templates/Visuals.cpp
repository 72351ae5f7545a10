/*
 * Creates the child objects, renderers and box colliders that templates are put together from.
 * AddVisual makes its child through MakeChild, then scales one of three shared unit meshes to the
 * requested size. Colliders go on the object passed in, not on a scaled child.
 */
#include "game/templates/Visuals.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"

namespace game
{
namespace
{
// One mesh per shape for the whole game: every visual scales it.
const engine::MeshRef& UnitMesh(Shape shape)
{
    // Made on the first call and kept for the rest of the run. The dimensions here must agree with
    // UnitSize, which AddVisual divides by.
    static const engine::MeshRef box = engine::ShareMesh(engine::MakeBox());
    static const engine::MeshRef sphere = engine::ShareMesh(engine::MakeSphere(0.5f, 20, 12));
    static const engine::MeshRef capsule = engine::ShareMesh(engine::MakeCapsule(0.5f, 2.0f, 20, 6));
    switch (shape)
    {
    case Shape::Sphere:
        return sphere;
    case Shape::Capsule:
        return capsule;
    // Box leaves the switch and takes the final return, which also covers a value outside the
    // enum.
    case Shape::Box:
        break;
    }
    return box;
}

glm::vec3 UnitSize(Shape shape)
{
    return shape == Shape::Capsule ? glm::vec3(1.0f, 2.0f, 1.0f) : glm::vec3(1.0f);
}
} // namespace

engine::SceneObject* MakeChild(engine::SceneObject* parent, const std::string& name,
                               const glm::vec3& localPosition)
{
    // Without a parent there is no object to take the world from, so the current one is used.
    engine::World& world = parent ? parent->GetWorld() : engine::CurrentWorld();
    engine::SceneObject* child = world.CreateObject(name, parent);
    // The layer is copied once, here: changing the parent's layer later does not carry over
    // through this code.
    if (parent)
        child->SetLayer(parent->Layer());
    child->GetTransform().SetLocalPosition(localPosition);
    return child;
}

engine::MeshRenderer* AddVisual(engine::SceneObject& parent, const std::string& name, Shape shape,
                                const glm::vec3& size, const engine::MaterialRef& material,
                                const glm::vec3& localPosition)
{
    engine::SceneObject* visual = MakeChild(&parent, name, localPosition);
    // Turns full extents into a scale: a capsule asked for at 0.8 x 1.8 x 0.8 is divided by 1 x 2
    // x 1 and gets 0.8 x 0.9 x 0.8.
    visual->GetTransform().SetLocalScale(size / UnitSize(shape));
    auto* renderer = visual->AddComponent<engine::MeshRenderer>();
    renderer->mesh = UnitMesh(shape);
    renderer->sharedMaterial = material;
    return renderer;
}

engine::BoxCollider* AddBoxCollider(engine::SceneObject& object, const glm::vec3& size,
                                    const glm::vec3& center, bool isTrigger)
{
    auto* box = object.AddComponent<engine::BoxCollider>();
    box->size = size;
    box->center = center;
    box->isTrigger = isTrigger;
    return box;
}

} // namespace game
