/*
 * Builds the three obstacles, each a root with one trigger, a component that handles the hit, and
 * visuals. MakeObstacleRoot supplies the layer and tag they share. Moving or hidden parts sit on
 * child objects, so the trigger on the root keeps its shape whatever they do.
 */
#include "game/templates/ObstacleTemplates.h"

#include "Modules/ForwardStack-Module/BarrelObstacle.h"
#include "Modules/ForwardStack-Module/DefaultObstacle.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/templates/CatalogueKeys.h"
#include "game/templates/Layers.h"
#include "game/templates/SlashMaterials.h"
#include "game/templates/Spinner.h"
#include "game/templates/Visuals.h"

namespace game
{
namespace
{
// An obstacle made without this helper would lack the layer and the tag that the others carry.
engine::SceneObject* MakeObstacleRoot(engine::SceneObject* parent, const char* name)
{
    engine::SceneObject* root = MakeChild(parent, name);
    root->SetLayer(Layers::OBSTACLE);
    root->SetTag("Debuff");
    return root;
}
} // namespace

engine::SceneObject* BuildBarrel(engine::SceneObject* parent)
{
    engine::SceneObject* root = MakeObstacleRoot(parent, CatalogueKeys::OBSTACLE_BARREL);
    auto* capsule = root->AddComponent<engine::CapsuleCollider>();
    capsule->isTrigger = true;
    capsule->radius = 0.55f;
    capsule->height = 1.4f;
    capsule->center = {0.0f, 0.7f, 0.0f};
    auto* barrel = root->AddComponent<Tarvix::Tech::BarrelObstacle>();
    AddVisual(*root, "Barrel", Shape::Capsule, {1.1f, 1.4f, 1.1f}, Materials().barrel, {0.0f, 0.7f, 0.0f});
    AddVisual(*root, "Band", Shape::Box, {1.14f, 0.12f, 1.14f}, Materials().gunMetal, {0.0f, 0.7f, 0.0f});
    // The burnt patch the blast leaves on the ground, hidden until then.
    engine::MeshRenderer* scorch = AddVisual(*root, "Scorch", Shape::Sphere, {2.4f, 0.03f, 2.4f},
                                             Materials().scorch, {0.0f, 0.02f, 0.0f});
    // Switches off only the patch's own object; the barrel and its trigger stay active, and the
    // handle taken next still refers to the hidden patch.
    scorch->GetSceneObject().SetActive(false);
    barrel->m_LeftBehind = scorch->GetSceneObject().Handle();
    return root;
}

engine::SceneObject* BuildSpikes(engine::SceneObject* parent)
{
    engine::SceneObject* root = MakeObstacleRoot(parent, CatalogueKeys::OBSTACLE_SPIKES);
    // The trigger rises from the ground to 0.8, a little above the spike tips at 0.4 + 0.3 = 0.7.
    AddBoxCollider(*root, {2.0f, 0.8f, 2.0f}, {0.0f, 0.4f, 0.0f}, true);
    root->AddComponent<Tarvix::Tech::DefaultObstacle>();
    AddVisual(*root, "Base", Shape::Box, {2.0f, 0.15f, 2.0f}, Materials().gunMetal, {0.0f, 0.075f, 0.0f});
    // Indices 0, 1 and 2 give offsets -0.6, 0 and 0.6, so the nine spikes stay within the base,
    // which ends at 1.0 on each side.
    for (int x = 0; x < 3; ++x)
        for (int z = 0; z < 3; ++z)
        {
            engine::MeshRenderer* spike =
                AddVisual(*root, "Spike", Shape::Box, {0.22f, 0.6f, 0.22f}, Materials().steel,
                          {-0.6f + 0.6f * static_cast<float>(x), 0.4f, -0.6f + 0.6f * static_cast<float>(z)});
            spike->GetTransform().SetLocalEulerAngles({0.0f, 45.0f, 0.0f});
        }
    return root;
}

engine::SceneObject* BuildSaw(engine::SceneObject* parent)
{
    engine::SceneObject* root = MakeObstacleRoot(parent, CatalogueKeys::OBSTACLE_SAW);
    // On the root and not on the hub, so it stays upright while the blade turns. It spans 0.1 to
    // 2.0 in height and is 0.4 thick against the blade's 0.12.
    AddBoxCollider(*root, {1.8f, 1.9f, 0.4f}, {0.0f, 1.05f, 0.0f}, true);
    root->AddComponent<Tarvix::Tech::DefaultObstacle>();
    AddVisual(*root, "Post", Shape::Box, {0.2f, 1.0f, 0.2f}, Materials().gunMetal, {0.0f, 0.5f, 0.0f});
    engine::SceneObject* hub = MakeChild(root, "Hub", {0.0f, 1.1f, 0.0f});
    hub->AddComponent<Spinner>()->degreesPerSecond = 360.0f;
    AddVisual(*hub, "Blade", Shape::Sphere, {1.8f, 1.8f, 0.12f}, Materials().steel);
    // Each bar runs through the centre and shows at both ends, so four bars at 0, 45, 90 and 135
    // degrees make eight teeth. At 2.0 long they stick out 0.1 beyond the 1.8 blade.
    for (int i = 0; i < 4; ++i)
    {
        engine::MeshRenderer* tooth =
            AddVisual(*hub, "Tooth", Shape::Box, {0.25f, 2.0f, 0.14f}, Materials().barrel);
        tooth->GetTransform().SetLocalEulerAngles({0.0f, 0.0f, 45.0f * static_cast<float>(i)});
    }
    return root;
}

} // namespace game
