#pragma once
// An idle-arcade world's configuration: the common level objects (the shop's fixed fittings), its
// baked navigation data, its zones by id with their placement and default state, and the chain
// rules that put zones on sale when another unlocks. Building it adds a "ZoneManager" under the
// level root, the zones under the manager, their chains, and then (outside an editor preview)
// initialises the manager, which restores the stored states and announces that the zones are ready.
#include "flow/HCLevelConfig.h"
#include "idlearcade/zones/IZone.h"

#include <glm/glm.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Tarvix::Tech
{
class ZoneManager;
}

namespace Tarvix::Tech::IdleArcade
{

class IdleArcadeLevelConfig : public HCLevelConfig
{
public:
    struct Config
    {
        IZone::States DefaultState = IZone::States::AVAILABLE_FOR_UNLOCK;
        ObjectTemplate Zone; // builds an object whose root carries an IZone
        glm::vec3 LocalPostion{0.0f};
        glm::vec3 LocalRotation{0.0f}; // Euler degrees
    };

    // Zone id -> entry, kept in the order the entries were added (the build's order).
    class ZoneConfigDict
    {
    public:
        using Entry = std::pair<std::string, Config>;
        // Adds, or replaces the entry of the same id where it stands.
        void Set(const std::string& id, Config config);
        const Config* Find(const std::string& id) const;
        bool Contains(const std::string& id) const { return Find(id) != nullptr; }
        const std::vector<Entry>& Entries() const { return m_Entries; }
        std::size_t size() const { return m_Entries.size(); }

    private:
        std::vector<Entry> m_Entries;
    };

    struct Ruleset
    {
        explicit Ruleset(IdleArcadeLevelConfig* owner = nullptr) : blueprintLevelSO(owner) {}
        IdleArcadeLevelConfig* blueprintLevelSO;
        std::string Source;
        std::vector<std::string> Destinations;
    };

    ObjectTemplate DragAndDropZone; // authoring aid: a zone template dropped here joins ZoneDict
    int m_LastZoneIndex = 1;
    ZoneConfigDict ZoneDict;
    std::vector<Ruleset> Rulesets;
    // A tiled world bakes its own walkable surface as its tiles open: it has no NavMeshData.
    bool m_BuildsItsOwnNavigation = false;
    // An editor preview builds the zones and their chains but leaves the manager uninitialised.
    bool m_IsEditorPreview = false;

    // Authoring aids: the dropped template under the next key "Z<n>", and a new empty rule.
    void OnDragAndDrop();
    void CustomAddFunction();

    // The zone manager of the last build (null before one, or when it failed).
    ZoneManager* BuiltZoneManager() const;

protected:
    engine::SceneObject* _BuildLevel(Tarvix::Tech::GameConfig& gameConfig) override;

private:
    void BuildLevelInternal(Tarvix::Tech::GameConfig& gameConfig, engine::SceneObject* levelParent);

    engine::Weak<ZoneManager> m_BuiltZoneManager;
};

} // namespace Tarvix::Tech::IdleArcade
