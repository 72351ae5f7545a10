/*
 * Turns a MapLayout into scene objects and components. BuildMap creates all tiles first, because
 * the later steps look tiles up by number in that list. Neighbours are then linked, zones and
 * triggers are attached to their tiles, and the surface and the manager receive the finished list
 * before Init runs. The callbacks in MapParts supply looks and zone items; an empty one is skipped
 * or, for zones, replaced by a DemoZoneItem.
 */
#include "idlearcade/map/MapBuild.h"

#include "idlearcade/map/IZoneItem.h"
#include "idlearcade/map/MapManager.h"
#include "idlearcade/map/MapNavSurface.h"
#include "idlearcade/map/MapPadSensor.h"
#include "idlearcade/map/MapTile.h"
#include "idlearcade/map/MapTileUnlockTrigger.h"
#include "idlearcade/map/UnlockUI.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"

namespace Tarvix::Tech::IdleArcade
{
namespace
{
// Position and angles are local to the parent, so {} for both puts the child at the parent's
// origin, unrotated.
engine::SceneObject* Child(engine::SceneObject& parent, const std::string& name, const glm::vec3& position,
                           const glm::vec3& euler)
{
    engine::SceneObject* child = parent.GetWorld().CreateObject(name, &parent);
    child->GetTransform().SetLocalPosition(position);
    child->GetTransform().SetLocalEulerAngles(euler);
    return child;
}

// Maps a side to the tile's handle for that wall. Two walls on the same side share one handle, and
// the later one stays in it.
engine::Weak<engine::SceneObject>* WallSlot(MapTile& tile, MapSide side)
{
    switch (side)
    {
    case MapSide::Left:
        return &tile.BoundaryRefs.LBoundary;
    case MapSide::Right:
        return &tile.BoundaryRefs.RBoundary;
    case MapSide::Up:
        return &tile.BoundaryRefs.UBoundary;
    case MapSide::Down:
        return &tile.BoundaryRefs.DBoundary;
    }
    return nullptr;
}

MapTile* BuildTile(engine::SceneObject& parent, const MapLayout& layout, const MapTileData& data,
                   const MapParts& parts)
{
    engine::SceneObject* object = Child(parent, "Tile_" + std::to_string(data.ItemId), data.position, {});
    auto* tile = object->AddComponent<MapTile>();
    tile->ItemId = data.ItemId;
    // Written straight to the field, so no event is raised and nothing is shown or hidden yet.
    tile->m_CurrentState = data.State;
    if (parts.tile)
        tile->ItemCollider = engine::WeakOf(parts.tile(*object, data, layout.Spacing));
    engine::SceneObject* display = Child(*object, "Display", {}, {});
    if (parts.display)
        parts.display(*display, data, layout.Spacing);
    for (const MapWall& wall : data.BoundaryRefs)
    {
        // Being children of the display, the walls appear and vanish with the tile's content.
        engine::SceneObject* built = Child(*display, wall.name, wall.position, {0.0f, wall.yawDegrees, 0.0f});
        if (parts.wall)
            parts.wall(*built, layout.Spacing);
        *WallSlot(*tile, wall.side) = built->Handle();
    }
    display->SetActive(data.ShowDisplay);
    tile->DisplayObject = display->Handle();
    return tile;
}

void BuildZone(MapTile& tile, const MapZoneData& data, const MapParts& parts)
{
    engine::SceneObject* object =
        Child(tile.GetSceneObject(), "Zone_" + std::to_string(data.ItemId), data.PosOffset, data.RotOffset);
    // The callback must return a zone item, as the pointer is used at once. Number, manual flag
    // and state are written afterwards, so the layout's values replace whatever the callback put
    // there.
    IZoneItem* zone = parts.zone ? parts.zone(*object, data) : object->AddComponent<DemoZoneItem>();
    zone->ItemId = data.ItemId;
    zone->ZoneManualUnlock = data.ZoneManualUnlock;
    zone->m_CurrentState = data.State;
    tile.ZoneItems.push_back(engine::WeakOf(zone));
}

void BuildTrigger(MapTile& tile, const MapTriggerData& data, const std::vector<MapTile*>& tiles,
                  const MapParts& parts)
{
    engine::SceneObject* label = Child(tile.GetSceneObject(), "UnlockUI", data.PosCanvas, data.RotCanvas);
    auto* ui = label->AddComponent<UnlockUI>();
    if (parts.label)
        parts.label(*label, *ui);
    // Comes after the label callback, so that the UI's CoinLabel is set by the time the price is
    // shown.
    ui->ShowPrice(data.BaseUnlockCost);
    engine::SceneObject* pad = Child(tile.GetSceneObject(), "UnlockPad", data.PosTrigger, data.RotTrigger);
    auto* trigger = pad->AddComponent<MapTileUnlockTrigger>();
    trigger->ItemId = data.ItemId;
    trigger->UnlockUI = engine::WeakOf(ui);
    trigger->BaseUnlockCost = data.BaseUnlockCost;
    // The order is kept, since TriggerUnlock opens the tiles in the order of this list.
    for (int number : data.ItemsToUnlock)
        trigger->ItemsToUnlock.push_back(
            engine::WeakOf<IUnlockItem>(tiles[static_cast<std::size_t>(number)]));
    // Added before parts.pad runs, so the callback finds both trigger and sensor on the pad.
    pad->AddComponent<MapPadSensor>()->m_Trigger = engine::WeakOf<IUnlockTrigger>(trigger);
    if (parts.pad)
        parts.pad(*pad);
    // Only the tile that carries the pad gets these handles, so a state change of another tile in
    // the group does not show or hide this pad.
    tile.UnlockTrigger = engine::WeakOf<IUnlockTrigger>(trigger);
    tile.UnlockUI = engine::WeakOf(ui);
}

void LinkNeighbours(const MapLayout& layout, const std::vector<MapTile*>& tiles)
{
    // None becomes an empty handle. Any other number must be a valid index into tiles, which
    // CheckNumbers ensures for a layout that was read from a file or text.
    const auto at = [&](int number)
    {
        return number == MapTileData::None ? engine::Weak<MapTile>()
                                           : engine::WeakOf(tiles[static_cast<std::size_t>(number)]);
    };
    for (const MapTileData& data : layout.tiles)
    {
        // Relies on the tiles being listed in number order: tile 3 must be tiles[3].
        MapTile& tile = *tiles[static_cast<std::size_t>(data.ItemId)];
        tile.Neighbours = {at(data.Neighbour(MapSide::Left)), at(data.Neighbour(MapSide::Right)),
                           at(data.Neighbour(MapSide::Up)), at(data.Neighbour(MapSide::Down))};
        for (int dependent : data.DependentItemsToNotifyOnUnlock)
            tile.DependentItemsToNotifyOnUnlock.push_back(
                engine::WeakOf<IUnlockItem>(tiles[static_cast<std::size_t>(dependent)]));
    }
}
} // namespace

MapManager* BuildMap(const MapLayout& layout, engine::SceneObject& parent, const MapParts& parts)
{
    engine::SceneObject* root = Child(parent, "TilesParent", {}, {});
    std::vector<MapTile*> tiles;
    for (const MapTileData& data : layout.tiles)
        tiles.push_back(BuildTile(*root, layout, data, parts));
    LinkNeighbours(layout, tiles);
    // The zone's own Tile number decides where it is placed; the ZoneItems numbers in the tile
    // data are not used here.
    for (const MapZoneData& zone : layout.zones)
        BuildZone(*tiles[static_cast<std::size_t>(zone.Tile)], zone, parts);
    for (const MapTriggerData& trigger : layout.triggers)
        BuildTrigger(*tiles[static_cast<std::size_t>(trigger.Tile)], trigger, tiles, parts);
    auto* surface = root->AddComponent<MapNavSurface>();
    surface->TileSize = layout.Spacing;
    auto* manager = root->AddComponent<MapManager>();
    for (MapTile* tile : tiles)
    {
        surface->Tiles.push_back(engine::WeakOf(tile));
        manager->MapTiles.push_back(engine::WeakOf(tile));
    }
    manager->m_MainNavMeshSurface = engine::WeakOf(surface);
    // Last, because it works on the tiles and the surface handed over above.
    manager->Init();
    return manager;
}

} // namespace Tarvix::Tech::IdleArcade
