/*
 * Keeps the unlock states of the running map in step with the stored payload. Init loads the
 * payload, subscribes to the tiles and their zone items, gives each its stored or initial state
 * and then rebuilds navigation. From then on a state change passes through OnTileStateChanged,
 * which updates m_CurrentMapState and hands the whole of it to the database. Items are held by
 * weak handles, so those that are gone are skipped.
 */
#include "idlearcade/map/MapManager.h"

#include "Modules/SDK-Module/DBManager.h"
#include "Modules/SDK-Module/DBManagerPayload.h"
#include "Modules/SDK-Module/TarvixSDK.h"
#include "idlearcade/map/IUnlockTrigger.h"
#include "idlearcade/map/IZoneItem.h"
#include "idlearcade/map/MapNavSurface.h"
#include "idlearcade/map/MapTile.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <typeinfo>

namespace Tarvix::Tech::IdleArcade
{

void to_json(nlohmann::json& j, const MapManager::Payload& payload)
{
    nlohmann::json dict = nlohmann::json::object();
    for (const auto& [key, state] : payload.ItemIdToStateDict)
        dict[key] = static_cast<std::int32_t>(state);
    j = nlohmann::json{{"ItemIdToStateDict", dict}};
}

// Missing or malformed data leaves the dictionary empty, and Restore then gives items their
// initial states.
void from_json(const nlohmann::json& j, MapManager::Payload& payload)
{
    payload.ItemIdToStateDict.clear();
    const auto dict = j.find("ItemIdToStateDict");
    if (dict == j.end() || !dict->is_object())
        return;
    // A value that is no state is dropped: its item keeps its initial state.
    for (const auto& [key, value] : dict->items())
        if (value.is_number_integer() && value.get<std::int32_t>() >= 0 && value.get<std::int32_t>() <= 2)
            payload.ItemIdToStateDict[key] = static_cast<IUnlockItem::State>(value.get<std::int32_t>());
}

std::string MapManager::Payload::ToString() const
{
    std::string text = "\n";
    for (const auto& [key, state] : ItemIdToStateDict)
        text += "Key - " + key + ", Value - " + NameOf(state) + "\n";
    return text;
}

void MapManager::Init()
{
    if (TarvixSDK* sdk = TarvixSDK::Instance())
        m_DBManager = engine::WeakOf(sdk->GetManager<DBManager>());
    // Cleared first, so that without a database the map starts from initial states.
    m_CurrentMapState = {};
    if (DBManager* db = m_DBManager.Get())
        m_CurrentMapState = GetPayload<Payload>(*db, DBKey(), Payload{});
    // Subscribing is a loop of its own, finished before any state is restored, so a change that
    // restoring one item raises in another is already heard.
    for (const engine::Weak<MapTile>& handle : MapTiles)
        if (MapTile* tile = handle.Get())
        {
            Subscribe(*tile);
            for (const engine::Weak<IZoneItem>& zone : tile->ZoneItems)
                if (IZoneItem* item = zone.Get())
                    Subscribe(*item);
        }
    for (const engine::Weak<MapTile>& handle : MapTiles)
        if (MapTile* tile = handle.Get())
        {
            Restore(*tile, MAP_TILE_KEY_PREFIX + std::to_string(tile->ItemId));
            for (const engine::Weak<IZoneItem>& zone : tile->ZoneItems)
                if (IZoneItem* item = zone.Get())
                    Restore(*item, ZONE_ITEM_KEY_PREFIX + std::to_string(item->ItemId));
        }
    // Comes after the restore loop, so the surface is built from the restored map.
    RebuildNavigation();
}

// The id is kept beside the item because OnDestroySpecific needs both to remove the callback.
void MapManager::Subscribe(IUnlockItem& item)
{
    m_Subscriptions.push_back(
        {engine::WeakOf(&item),
         item.OnStateChange.Add(
             [this](IUnlockItem* changed, IUnlockItem::State oldState, IUnlockItem::State newState)
             { OnTileStateChanged(changed, oldState, newState); })});
}

void MapManager::Restore(IUnlockItem& item, const std::string& key)
{
    const auto stored = m_CurrentMapState.ItemIdToStateDict.find(key);
    if (stored == m_CurrentMapState.ItemIdToStateDict.end())
        item.InitDefailtState();
    else
        item.OverrideState(stored->second);
}

void MapManager::OnTileStateChanged(IUnlockItem* item, IUnlockItem::State oldState,
                                    IUnlockItem::State newState)
{
    (void)oldState;
    engine::Log::Debug("MapManager", "Here for item - " + std::to_string(item->ItemId) + " -- " +
                                         engine::DemangledName(typeid(*item)));
    // Tiles and zone items are numbered separately, so tile 3 and zone 3 can both exist and the
    // prefix keeps their entries apart. The key must be formed exactly as in Init, or a saved
    // state is not found again.
    const bool zone = dynamic_cast<IZoneItem*>(item) != nullptr;
    const std::string key =
        (zone ? ZONE_ITEM_KEY_PREFIX : MAP_TILE_KEY_PREFIX) + std::to_string(item->ItemId);
    m_CurrentMapState.ItemIdToStateDict[key] = newState;
    if (DBManager* db = m_DBManager.Get())
        SetPayload(*db, DBKey(), m_CurrentMapState);
}

// Both numbers are places in lists, not item ids. True means that the zone item was found and told
// to unlock.
bool MapManager::ManualUnlock(int tileNumber, int zoneNumber)
{
    if (tileNumber < 0 || tileNumber >= static_cast<int>(MapTiles.size()))
        return false;
    MapTile* tile = MapTiles[static_cast<std::size_t>(tileNumber)].Get();
    if (!tile || zoneNumber < 0 || zoneNumber >= static_cast<int>(tile->ZoneItems.size()))
        return false;
    IZoneItem* zone = tile->ZoneItems[static_cast<std::size_t>(zoneNumber)].Get();
    if (!zone)
        return false;
    zone->HandleUnlock();
    return true;
}

void MapManager::RebuildNavigation()
{
    if (MapNavSurface* surface = m_MainNavMeshSurface.Get())
        surface->BuildNavMesh();
}

// Counts open tiles only; hidden ones and those still on sale are left out.
int MapManager::OpenTileCount() const
{
    int open = 0;
    for (const engine::Weak<MapTile>& handle : MapTiles)
        if (const MapTile* tile = handle.Get(); tile && tile->CurrentState() == UnlockItemState::AVAILABLE)
            ++open;
    return open;
}

// The callbacks capture this manager, so they must be removed before it goes away.
void MapManager::OnDestroySpecific()
{
    for (const Subscription& subscription : m_Subscriptions)
        if (IUnlockItem* item = subscription.item.Get())
            item->OnStateChange.Remove(subscription.id);
    m_Subscriptions.clear();
}

} // namespace Tarvix::Tech::IdleArcade
