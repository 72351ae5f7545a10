#pragma once
// A tiled map built into the scene from its level configuration: "TilesParent" under the given
// parent, one object per tile (its content hidden until the tile opens, the walls under the
// content), the zone items on their tiles, each group's pad and label on its main tile, the
// walkable surface and the MapManager, initialised (stored states restored, surface baked).
// What things look like, and what a zone item does, is the game's: it hands the parts in.
#include "idlearcade/map/MapLayout.h"

#include <functional>

namespace engine
{
class Collider;
class SceneObject;
} // namespace engine

namespace Tarvix::Tech::IdleArcade
{

class IZoneItem;
class MapManager;
class UnlockUI;

struct MapParts
{
    // The tile's own look and the collider it is walked on (returned; may be null).
    std::function<engine::Collider*(engine::SceneObject& tile, const MapTileData& data, float size)> tile;
    // The tile's visible content, shown while it is open.
    std::function<void(engine::SceneObject& display, const MapTileData& data, float size)> display;
    std::function<void(engine::SceneObject& wall, float length)> wall;
    // The pad's look and its trigger collider; the pad object already carries its
    // MapTileUnlockTrigger and the MapPadSensor that hears the main player step on and off.
    std::function<void(engine::SceneObject& pad)> pad;
    // The label's text, set as the UnlockUI's CoinLabel.
    std::function<void(engine::SceneObject& label, UnlockUI& ui)> label;
    // A zone item of the layout: the game's own IZoneItem on `object`.
    std::function<IZoneItem*(engine::SceneObject& object, const MapZoneData& data)> zone;
};

// Returns the map's manager (on "TilesParent").
MapManager* BuildMap(const MapLayout& layout, engine::SceneObject& parent, const MapParts& parts);

} // namespace Tarvix::Tech::IdleArcade
