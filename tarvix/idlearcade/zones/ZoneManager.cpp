/*
 * Holds the world's zone states in a payload and mirrors it to the store. Init loads the payload,
 * subscribes to the zones and then restores them, so the changes made while restoring pass through
 * the same handler as later ones. That handler updates the payload and schedules a delayed write,
 * and OnDisable writes at once if one is still due.
 */
#include "idlearcade/zones/ZoneManager.h"

#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/EventManager.h"
#include "Modules/SDK-Module/Helper.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "idlearcade/zones/ZoneStates.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

namespace Tarvix::Tech
{
namespace
{
constexpr float PAYLOAD_WRITE_DELAY = 0.1f;
// Lies outside the range IsKnownState accepts, so the restore falls back to the zone's default.
constexpr std::int32_t UNREADABLE_STATE = -1;
const char* LOG_TAG = "ZoneManager";
} // namespace

void to_json(nlohmann::json& j, const ZoneManager::Payload& payload)
{
    j = nlohmann::json{{"ZoneStateDict", payload.ZoneStateDict}};
}

void from_json(const nlohmann::json& j, ZoneManager::Payload& payload)
{
    // Cleared first, so a missing or malformed dictionary yields an empty payload instead of
    // leftovers.
    payload.ZoneStateDict.clear();
    const auto dict = j.find("ZoneStateDict");
    if (dict == j.end() || !dict->is_object())
        return;
    // A value that is not a whole number is kept as unreadable; the restore logs it.
    for (const auto& [key, value] : dict->items())
        payload.ZoneStateDict[key] = value.is_number_integer() ? value.get<std::int32_t>() : UNREADABLE_STATE;
}

std::string ZoneManager::Payload::ToString() const
{
    std::string text = "\n";
    for (const auto& [key, value] : ZoneStateDict)
    {
        const char* name =
            IZone::IsKnownState(value) ? IZone::StateName(static_cast<IZone::States>(value)) : "?";
        text += "Key - " + key + ", Value - " + name + "\n";
    }
    return text;
}

std::string ZoneManager::DBKey() const
{
    // World 2 gives "ZONEMANAGER_PAYLOAD_KEY2". Changing this form, or that of ZoneDBKey, orphans
    // the states players have already stored.
    return ZONEMANAGER_PAYLOAD_KEY_PREFIX + std::to_string(m_CurrentLevelNumber);
}

std::string ZoneManager::ZoneDBKey(const std::string& zoneId) const
{
    return zoneId + "_" + std::to_string(m_CurrentLevelNumber);
}

void ZoneManager::Init()
{
    // Without an SDK the handles stay empty and the world number stays 1: the zones get their
    // default states and nothing is stored.
    if (TarvixSDK* sdk = TarvixSDK::Instance())
    {
        m_DBManager = engine::WeakOf(sdk->GetManager<DBManager>());
        m_EventManager = engine::WeakOf(sdk->GetManager<EventManager>());
        if (const IGameController* controller = sdk->Controller())
            m_CurrentLevelNumber = controller->CurrentLevelNumber();
    }
    m_AvailableZones.clear();
    m_Payload = EmptyPayload();
    if (DBManager* db = m_DBManager.Get())
        m_Payload = GetPayload<Payload>(*db, DBKey(), EmptyPayload());

    for (const engine::Weak<IZone>& handle : AllZones)
        if (IZone* zone = handle.Get())
            m_Subscriptions.push_back(
                {handle,
                 zone->OnStateChange.Add(
                     [this](IZone* changed, std::optional<std::type_index> oldState, std::type_index newState)
                     { OnZoneStateChange(changed, oldState, newState); })});
    // A separate loop, so that all the zones are subscribed before the first one changes state.
    for (const engine::Weak<IZone>& handle : AllZones)
        if (IZone* zone = handle.Get())
            RestoreZone(*zone);

    // Comes last, so listeners find the states restored and AvailableZones filled.
    if (EventManager* events = m_EventManager.Get())
        events->TriggerEvent(Bindings::Events::OnZoneManagerInitialized, this);
}

void ZoneManager::RestoreZone(IZone& zone)
{
    const auto stored = m_Payload.ZoneStateDict.find(ZoneDBKey(zone.UniqueZoneId));
    if (stored == m_Payload.ZoneStateDict.end())
        zone.SetDefaultState();
    else if (!IZone::IsKnownState(stored->second))
    {
        engine::Log::Warning(LOG_TAG, "zone " + zone.UniqueZoneId + ": stored state " +
                                          std::to_string(stored->second) + " under " + DBKey() +
                                          " is not a zone state; using its default " +
                                          IZone::StateName(zone.DefaultState));
        // Erased before the default is applied, because that change may store a new value under
        // the same key, which a later erase would throw away.
        m_Payload.ZoneStateDict.erase(stored);
        zone.SetDefaultState();
    }
    else
        zone.SetState(static_cast<IZone::States>(stored->second));
    // The change handler adds only zones that pass through the unlock state, so those restored
    // directly as usable are added here.
    if (zone.IsInState<IZoneAvailable>())
        m_AvailableZones.insert(&zone);
}

// Going on sale is recorded only when the old state was hidden. A zone whose very first state is
// for sale has no old state, so it gets no entry and takes its default again on the next load.
void ZoneManager::OnZoneStateChange(IZone* zone, std::optional<std::type_index> oldState,
                                    std::type_index newState)
{
    const std::string key = ZoneDBKey(zone->UniqueZoneId);
    if (newState == typeid(IZoneUnlock))
    {
        // Stored as AVAILABLE, not UNLOCK, so a reload finds the zone usable and does not pass
        // through the unlock again.
        m_Payload.ZoneStateDict[key] = static_cast<std::int32_t>(IZone::States::AVAILABLE);
        m_AvailableZones.insert(zone);
    }
    else if (newState == typeid(IZoneAvailableForUnlock) && oldState && *oldState == typeid(IZoneHidden))
        m_Payload.ZoneStateDict[key] = static_cast<std::int32_t>(IZone::States::AVAILABLE_FOR_UNLOCK);
    // Scheduled even if this change altered no entry, which also carries a dropped unreadable
    // entry to the store.
    SetPayloadAfter(PAYLOAD_WRITE_DELAY);
}

void ZoneManager::SetPayloadAfter(float time)
{
    // Writes are not merged: three quick changes count 3 and cause three writes, each of the whole
    // payload as it stands at that moment. A count above zero means a write is still due.
    ++m_PendingWrites;
    StartRoutine(Helper::AfterSeconds(time,
                                      [this]
                                      {
                                          if (m_PendingWrites > 0)
                                              --m_PendingWrites;
                                          WritePayload();
                                      }));
}

void ZoneManager::WritePayload()
{
    if (DBManager* db = m_DBManager.Get())
        SetPayload(*db, DBKey(), m_Payload);
}

void ZoneManager::OnDisable()
{
    // The delayed writes stop with this component: a change made just before the level goes is
    // still kept.
    if (m_PendingWrites > 0)
        WritePayload();
    // The stopped routines will not count themselves down, so without this reset the next
    // OnDisable would write again.
    m_PendingWrites = 0;
}

void ZoneManager::OnDestroy()
{
    // The handlers capture this manager, so they must be removed from surviving zones before it
    // goes; zones already gone are skipped through their weak handles.
    for (const Subscription& subscription : m_Subscriptions)
        if (IZone* zone = subscription.zone.Get())
            zone->OnStateChange.Remove(subscription.id);
    m_Subscriptions.clear();
}

} // namespace Tarvix::Tech
