/*
 * Turns a world's zone table and chain rules into scene objects. The base class builds the level
 * root first; the zones are then created in table order, and only afterwards are the rules' ids
 * resolved, so a rule can name a zone from anywhere in the table. The manager's Init comes last
 * because it walks AllZones and gives the zones their states. A template without an IZone or an
 * unknown id leaves the build by exception.
 */
#include "idlearcade/world/IdleArcadeLevelConfig.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "idlearcade/zones/ZoneManager.h"

#include <map>
#include <stdexcept>

namespace Tarvix::Tech::IdleArcade
{
void IdleArcadeLevelConfig::ZoneConfigDict::Set(const std::string& id, Config config)
{
    // Replacing in place keeps the entry's position, and with it the build order.
    for (Entry& entry : m_Entries)
        if (entry.first == id)
        {
            entry.second = std::move(config);
            return;
        }
    m_Entries.emplace_back(id, std::move(config));
}

// The pointer leads into the entry vector, so a later Set that appends may reallocate it and leave
// the pointer dangling.
const IdleArcadeLevelConfig::Config* IdleArcadeLevelConfig::ZoneConfigDict::Find(const std::string& id) const
{
    for (const Entry& entry : m_Entries)
        if (entry.first == id)
            return &entry.second;
    return nullptr;
}

void IdleArcadeLevelConfig::OnDragAndDrop()
{
    if (!DragAndDropZone)
        return;
    Config config;
    config.Zone = std::move(DragAndDropZone);
    ZoneDict.Set("Z" + std::to_string(m_LastZoneIndex), std::move(config));
    // Cleared explicitly instead of relying on the moved-from state, so a second call without a
    // new drop returns early.
    DragAndDropZone = nullptr;
    ++m_LastZoneIndex;
}

void IdleArcadeLevelConfig::CustomAddFunction()
{
    // The rule's Source starts empty and must name a key of ZoneDict by the time the level is
    // built.
    Rulesets.emplace_back(this);
}

ZoneManager* IdleArcadeLevelConfig::BuiltZoneManager() const
{
    return m_BuiltZoneManager.Get();
}

engine::SceneObject* IdleArcadeLevelConfig::_BuildLevel(Tarvix::Tech::GameConfig& gameConfig)
{
    engine::SceneObject* level = HCLevelConfig::_BuildLevel(gameConfig);
    if (level)
        BuildLevelInternal(gameConfig, level);
    return level;
}

void IdleArcadeLevelConfig::BuildLevelInternal(Tarvix::Tech::GameConfig& gameConfig,
                                               engine::SceneObject* levelParent)
{
    engine::World& world = levelParent->GetWorld();
    // Declared outside the batch's scope because Init must run after the batch has closed.
    ZoneManager* manager = nullptr;
    {
        // The zones wake together once every field and chain is set.
        engine::World::SpawnBatch batch(world);
        engine::SceneObject* managerObject = world.CreateObject("ZoneManager", levelParent);
        manager = managerObject->AddComponent<ZoneManager>();
        manager->GameConfig = &gameConfig;
        std::map<std::string, IZone*> byId;
        for (const auto& [id, config] : ZoneDict.Entries())
        {
            // An empty template ends in the same error as one whose object lacks an IZone.
            engine::SceneObject* object = config.Zone ? config.Zone(managerObject) : nullptr;
            IZone* zone = object ? object->GetComponent<IZone>() : nullptr;
            if (!zone)
                throw std::invalid_argument("level \"" + m_Name + "\": ZoneDict[\"" + id +
                                            "\"].Zone builds no object with an IZone");
            engine::Transform& transform = object->GetTransform();
            // The position is converted from the manager's space to world space: with an
            // unrotated, unscaled manager at (10,0,0), an offset of (2,0,3) puts the zone at
            // (12,0,3).
            transform.SetPosition(managerObject->GetTransform().TransformPoint(config.LocalPostion));
            transform.SetLocalEulerAngles(config.LocalRotation);
            // The manager forms the storage key from this id, so it must be set before Init.
            zone->UniqueZoneId = id;
            zone->DefaultState = config.DefaultState;
            manager->AllZones.push_back(engine::WeakOf(zone));
            byId[id] = zone;
        }
        // A key missing from ZoneDict is an authoring error (the validator names it first): the
        // build stops.
        auto zoneFor = [&](const std::string& id, const std::string& field) -> IZone*
        {
            auto found = byId.find(id);
            if (found == byId.end())
                throw std::out_of_range("level \"" + m_Name + "\": " + field + " \"" + id +
                                        "\" is not a key of ZoneDict");
            return found->second;
        };
        for (std::size_t r = 0; r < Rulesets.size(); ++r)
        {
            const std::string where = "Rulesets[" + std::to_string(r) + "]";
            IZone* source = zoneFor(Rulesets[r].Source, where + ".Source");
            for (const std::string& destination : Rulesets[r].Destinations)
                source->ChainedZones.push_back(engine::WeakOf(zoneFor(destination, where + ".Destinations")));
        }
    }
    m_BuiltZoneManager = engine::WeakOf(manager);
    // Without Init the manager subscribes to no zone, so a preview's state changes never reach the
    // store through it.
    if (!m_IsEditorPreview)
        manager->Init();
}

} // namespace Tarvix::Tech::IdleArcade
