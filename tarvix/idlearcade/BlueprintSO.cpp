/*
 * Builds a preview in the current world from the placeholder templates and the recorded poses, and
 * reads poses back from it. CreateBlueprintInternal makes the root, rebuilds the lookup from
 * placeholder to template and lets GenerateBlueprint fill the root. Init and RecreateBlueprint
 * find an existing preview by its object name, while UpdatePositions uses the handles kept from
 * the last build. Without a current world nothing is built.
 */
#include "idlearcade/BlueprintSO.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "idlearcade/BlueprintMarkers.h"

#include <string>

namespace Tarvix::Tech
{

void BlueprintSO::PlaceholderConfig::RecreateBluePrint()
{
    if (SOReference)
        SOReference->RecreateBlueprint();
}

void BlueprintSO::Init()
{
    engine::World* world = engine::World::Current();
    if (world && !world->FindObjectByName(BLUEPRINT_OBJECT_NAME))
        CreateBlueprintInternal();
}

void BlueprintSO::RecreateBlueprint()
{
    engine::World* world = engine::World::Current();
    if (!world)
        return;
    // The old preview is destroyed at once, so its name is free before the new root takes it.
    if (engine::SceneObject* previous = world->FindObjectByName(BLUEPRINT_OBJECT_NAME))
        world->DestroyImmediate(previous);
    CreateBlueprintInternal();
}

void BlueprintSO::CreateBlueprintInternal()
{
    engine::World* world = engine::World::Current();
    if (!world)
        return;
    engine::SceneObject* parent = world->CreateObject(BLUEPRINT_OBJECT_NAME);
    m_BlueprintParent = parent->Handle();
    parent->AddComponent<BlueprintParent>()->BlueprintSO = this;
    m_PlaceholderObjects.clear();
    m_PlaceHolderToConfig.clear();
    for (PlaceholderConfig& config : PlaceHolderConfigs)
    {
        // Set before the entry is copied into the map, so that the copy carries the reference too.
        // Since the map holds copies, a template changed later in PlaceHolderConfigs shows only
        // after the preview is recreated.
        config.SOReference = this;
        if (!m_PlaceHolderToConfig.emplace(config.Placeholder, config).second)
            engine::Log::Error("BlueprintSO", "PlaceHolderConfigs lists Placeholder " +
                                                  std::to_string(static_cast<int>(config.Placeholder)) +
                                                  " twice; the first entry is used");
    }
    GenerateBlueprint(*parent);
}

void BlueprintSO::GenerateBlueprint(engine::SceneObject& parent)
{
    for (const Config& config : BlueprintConfigs)
    {
        // A config whose placeholder has no entry, or an entry with an empty template, yields no
        // object.
        auto entry = m_PlaceHolderToConfig.find(config.Placeholder);
        if (entry == m_PlaceHolderToConfig.end() || !entry->second.Template)
            continue;
        engine::SceneObject* object = entry->second.Template(&parent);
        if (!object)
            continue;
        Place(*object, parent, config);
        m_PlaceholderObjects.push_back(object->Handle());
    }
}

void BlueprintSO::Place(engine::SceneObject& object, const engine::SceneObject& parent, const Config& config)
{
    // The position is converted to world space through the preview root, while the rotation is set
    // as a local one. With an unrotated, unscaled root at (10, 0, 0), a LocalPostion of (1, 0, 2)
    // puts the object at (11, 0, 2).
    object.GetTransform().SetPosition(parent.GetTransform().TransformPoint(config.LocalPostion));
    object.GetTransform().SetLocalEulerAngles(config.LocalRotation);
}

void BlueprintSO::UpdatePositions()
{
    engine::SceneObject* parent = m_BlueprintParent.Get();
    if (!parent)
        return;
    // Preview objects follow the configs in order; configs past the objects made have none.
    for (std::size_t i = 0; i < BlueprintConfigs.size() && i < m_PlaceholderObjects.size(); ++i)
        if (engine::SceneObject* object = m_PlaceholderObjects[i].Get())
            Place(*object, *parent, BlueprintConfigs[i]);
}

void BlueprintSO::GenerateFromScene()
{
    // Cleared before the preview is looked up, so a call without a world or a preview leaves the
    // list empty.
    BlueprintConfigs.clear();
    engine::World* world = engine::World::Current();
    engine::SceneObject* root = world ? world->FindObjectByName(BLUEPRINT_OBJECT_NAME) : nullptr;
    if (!root)
        return;
    for (BlueprintPlaceholder* placeholder : root->GetComponentsInChildren<BlueprintPlaceholder>(false))
    {
        const engine::Transform& transform = placeholder->GetTransform();
        Config config;
        config.LocalPostion = transform.LocalPosition();
        config.LocalRotation = transform.LocalEulerAngles();
        BlueprintConfigs.push_back(config);
    }
}

} // namespace Tarvix::Tech
