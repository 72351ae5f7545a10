#pragma once
// Small authoring helpers for templates: child objects with a pose, shapes drawn with a shared
// mesh and material, and colliders. Visuals sit on their own scaled children so that colliders,
// which scale with their object, keep the sizes they are given.
#include "engine/render/Material.h"

#include <glm/glm.hpp>

#include <string>

namespace engine
{
class BoxCollider;
class MeshRenderer;
class SceneObject;
} // namespace engine

namespace game
{

enum class Shape
{
    Box,
    Sphere,
    Capsule, // unit: radius 0.5, height 2 before scaling
};

// A child of `parent` (or a root object) at a local position, on the parent's layer.
engine::SceneObject* MakeChild(engine::SceneObject* parent, const std::string& name,
                               const glm::vec3& localPosition = glm::vec3(0.0f));

// A child showing `shape` scaled to `size` (full extents) at a local position.
engine::MeshRenderer* AddVisual(engine::SceneObject& parent, const std::string& name, Shape shape,
                                const glm::vec3& size, const engine::MaterialRef& material,
                                const glm::vec3& localPosition = glm::vec3(0.0f));

// A box collider of `size` centred at `center` (local) on the object itself.
engine::BoxCollider* AddBoxCollider(engine::SceneObject& object, const glm::vec3& size,
                                    const glm::vec3& center = glm::vec3(0.0f), bool isTrigger = false);

} // namespace game
