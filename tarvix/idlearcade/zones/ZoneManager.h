#pragma once
// Every zone of one world: restores each zone's state from the store when the level is built,
// stores the two facts worth keeping (a zone went on sale from hidden; a zone was bought), and
// announces OnZoneManagerInitialized once the zones are ready.
//
// Stored under "ZONEMANAGER_PAYLOAD_KEY" + world number, as zone id + "_" + world number -> state.
// A stored value that is not one of the four states gives the zone its default state, with one
// log line, and the entry is dropped with the next write.
#include "idlearcade/zones/IZone.h"

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

namespace Tarvix::Tech
{

class DBManager;
class EventManager;
class GameConfig;

class ZoneManager : public engine::Component
{
public:
    static inline const std::string ZONEMANAGER_PAYLOAD_KEY_PREFIX = "ZONEMANAGER_PAYLOAD_KEY";

    struct Payload
    {
        // Raw values as stored, so one bad entry never costs the others.
        std::map<std::string, std::int32_t> ZoneStateDict;
        std::string ToString() const;
    };

    // Called once by the level build, after every zone exists.
    void Init();
    void LoadConfiguration() {}

    const std::set<IZone*>& AvailableZones() const { return m_AvailableZones; }
    const Payload& CurrentPayload() const { return m_Payload; }
    int CurrentLevelNumber() const { return m_CurrentLevelNumber; }
    std::string DBKey() const;
    std::string ZoneDBKey(const std::string& zoneId) const;

    void OnDisable() override;
    void OnDestroy() override;

    // ---- Set by the level build ----
    const Tarvix::Tech::GameConfig* GameConfig = nullptr; // not used here
    std::vector<engine::Weak<IZone>> AllZones;

private:
    struct Subscription
    {
        engine::Weak<IZone> zone;
        int id = 0;
    };

    void RestoreZone(IZone& zone);
    void OnZoneStateChange(IZone* zone, std::optional<std::type_index> oldState, std::type_index newState);
    void SetPayloadAfter(float time);
    void WritePayload();
    static Payload EmptyPayload() { return {}; }

    engine::Weak<DBManager> m_DBManager;
    engine::Weak<EventManager> m_EventManager;
    Payload m_Payload;
    int m_CurrentLevelNumber = 1;
    std::set<IZone*> m_AvailableZones; // zones are children of this object: they never outlive it
    std::vector<Subscription> m_Subscriptions;
    int m_PendingWrites = 0;
};

} // namespace Tarvix::Tech
