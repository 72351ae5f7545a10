#pragma once
// Every tile of a tiled map and the zone items on them: restores their stored states when the map
// is built (no events, no chains), stores every later change at once, and rebuilds the walkable
// surface once per opened group.
//
// Stored under "MAP_STATE_KEY1" (the same whatever the world), as "MAP_" + tile id or "ZONE_" +
// zone id -> state.
#include "Modules/SDK-Module/SingletonMB.h"
#include "idlearcade/map/IUnlockItem.h"

#include "engine/core/Handle.h"

#include <map>
#include <string>
#include <vector>

namespace Tarvix::Tech
{
class DBManager;
}

namespace Tarvix::Tech::IdleArcade
{

class MapNavSurface;
class MapTile;

class MapManager : public SingletonMB<MapManager>
{
public:
    static inline const std::string MAP_STATE_KEY = "MAP_STATE_KEY";
    static inline const std::string MAP_TILE_KEY_PREFIX = "MAP_";
    static inline const std::string ZONE_ITEM_KEY_PREFIX = "ZONE_";

    struct Payload
    {
        std::map<std::string, IUnlockItem::State> ItemIdToStateDict;
        std::string ToString() const;
    };

    // Called once by the map build, after every tile and zone item exists.
    void Init();
    // Opens zone item `zoneNumber` (its place on the tile) of tile `tileNumber`: for zone items
    // that their tile's opening leaves hidden. False when there is no such zone item.
    bool ManualUnlock(int tileNumber, int zoneNumber);
    void RebuildNavigation();

    const Payload& CurrentMapState() const { return m_CurrentMapState; }
    static std::string DBKey() { return MAP_STATE_KEY + "1"; }
    // The open tiles' count, for the sim's lines.
    int OpenTileCount() const;

    void OnDestroySpecific() override;

    // ---- Set by the map build ----
    std::vector<engine::Weak<MapTile>> MapTiles; // in tile-number order
    engine::Weak<MapNavSurface> m_MainNavMeshSurface;

private:
    struct Subscription
    {
        engine::Weak<IUnlockItem> item;
        int id = 0;
    };

    void Subscribe(IUnlockItem& item);
    void Restore(IUnlockItem& item, const std::string& key);
    void OnTileStateChanged(IUnlockItem* item, IUnlockItem::State oldState, IUnlockItem::State newState);

    engine::Weak<DBManager> m_DBManager;
    Payload m_CurrentMapState;
    std::vector<Subscription> m_Subscriptions;
};

} // namespace Tarvix::Tech::IdleArcade
