/*
 * Builds the catalogue's decoration as a root object, named after its catalogue key, that carries
 * a single box collider, with the visible shapes on scaled children. Boxes are raised by half
 * their height so they rest on local y = 0: the 1.2 crate is centred at 0.6.
 */
#include "game/templates/PropTemplates.h"

#include "engine/core/SceneObject.h"
#include "game/templates/CatalogueKeys.h"
#include "game/templates/Layers.h"
#include "game/templates/SlashMaterials.h"
#include "game/templates/Visuals.h"

namespace game
{

engine::SceneObject* BuildCrate(engine::SceneObject* parent)
{
    engine::SceneObject* root = MakeChild(parent, CatalogueKeys::PROP_CRATE);
    // Set before the visuals are added: MakeChild copies the parent's layer at creation, so a
    // later change would not reach them.
    root->SetLayer(Layers::DEFAULT);
    AddBoxCollider(*root, glm::vec3(1.2f), {0.0f, 0.6f, 0.0f});
    AddVisual(*root, "Crate", Shape::Box, glm::vec3(1.2f), Materials().crate, {0.0f, 0.6f, 0.0f});
    // 0.04 wider than the crate, so it stands out 0.02 on each side instead of sharing the crate's
    // faces.
    AddVisual(*root, "Slat", Shape::Box, {1.24f, 0.16f, 1.24f}, Materials().gunMetal, {0.0f, 0.6f, 0.0f});
    return root;
}

engine::SceneObject* BuildPillar(engine::SceneObject* parent)
{
    engine::SceneObject* root = MakeChild(parent, CatalogueKeys::PROP_PILLAR);
    root->SetLayer(Layers::DEFAULT);
    AddBoxCollider(*root, {1.0f, 4.0f, 1.0f}, {0.0f, 2.0f, 0.0f});
    AddVisual(*root, "Shaft", Shape::Box, {0.9f, 4.0f, 0.9f}, Materials().stone, {0.0f, 2.0f, 0.0f});
    AddVisual(*root, "Base", Shape::Box, {1.3f, 0.3f, 1.3f}, Materials().stone, {0.0f, 0.15f, 0.0f});
    // Spans y 3.8 to 4.1, so it overlaps the shaft and rises 0.1 above the collider.
    AddVisual(*root, "Cap", Shape::Box, {1.3f, 0.3f, 1.3f}, Materials().stone, {0.0f, 3.95f, 0.0f});
    return root;
}

} // namespace game
