#pragma once
// An authoring aid: records where placeholder templates go, builds a preview object
// ("BlueprintObject") from them, and reads placements back from the scene. Used only while
// authoring levels; nothing here runs in a shipped level.
#include "flow/GameConfig.h"

#include "engine/core/Handle.h"

#include <glm/glm.hpp>

#include <map>
#include <vector>

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class BlueprintSO
{
public:
    static constexpr const char* BLUEPRINT_OBJECT_NAME = "BlueprintObject";

    enum class Placeholder
    {
        Placeholder1 = 0,
    };

    struct PlaceholderConfig
    {
        BlueprintSO* SOReference = nullptr; // the owning asset, set when the preview is made
        BlueprintSO::Placeholder Placeholder = BlueprintSO::Placeholder::Placeholder1;
        ObjectTemplate Template;

        void RecreateBluePrint();
    };

    struct Config
    {
        BlueprintSO::Placeholder Placeholder = BlueprintSO::Placeholder::Placeholder1;
        glm::vec3 LocalPostion{0.0f};
        glm::vec3 LocalRotation{0.0f}; // Euler angles, degrees
    };

    std::vector<PlaceholderConfig> PlaceHolderConfigs;
    std::vector<Config> BlueprintConfigs;

    // Makes the preview unless a "BlueprintObject" already exists.
    void Init();
    // Replaces the preview with a fresh one.
    void RecreateBlueprint();
    // Replaces BlueprintConfigs with one entry per active placeholder under the preview, in
    // hierarchy order.
    void GenerateFromScene();
    // After the asset was edited: moves the preview's objects to their configs' poses.
    void UpdatePositions();

    const std::vector<engine::Weak<engine::SceneObject>>& PlaceholderObjects() const
    {
        return m_PlaceholderObjects;
    }
    engine::SceneObject* BlueprintParentObject() const { return m_BlueprintParent.Get(); }

private:
    void CreateBlueprintInternal();
    void GenerateBlueprint(engine::SceneObject& parent);
    static void Place(engine::SceneObject& object, const engine::SceneObject& parent, const Config& config);

    std::map<Placeholder, PlaceholderConfig> m_PlaceHolderToConfig;
    std::vector<engine::Weak<engine::SceneObject>> m_PlaceholderObjects;
    engine::Weak<engine::SceneObject> m_BlueprintParent;
};

} // namespace Tarvix::Tech
