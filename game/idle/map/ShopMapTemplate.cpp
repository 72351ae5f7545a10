/*
 * Turns a map layout into a playable shop level. MakeShopMapTemplate returns a template that
 * creates the level root and passes BuildMap a set of callbacks, one for each kind of part:
 * ground, floor, wall, pad, label and zone. The callbacks supply the looks, colliders and
 * components, while BuildMap decides from the layout what to build. Zones reuse the shop zone
 * template and are tied to the map through a ShopZoneItem.
 */
#include "game/idle/map/ShopMapTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/HCLevelObject.h"
#include "game/idle/IdleMaterials.h"
#include "game/idle/ShopZone.h"
#include "game/idle/ShopZoneTemplate.h"
#include "game/idle/WorldAnchoredUI.h"
#include "game/idle/map/MapLooks.h"
#include "game/idle/map/PadCoinFeedback.h"
#include "game/idle/map/ShopZoneItem.h"
#include "game/templates/Visuals.h"
#include "game/ui/UIBuilder.h"
#include "idlearcade/map/MapBuild.h"
#include "idlearcade/map/MapTileUnlockTrigger.h"
#include "idlearcade/map/UnlockUI.h"

namespace game
{
namespace
{
using namespace Tarvix::Tech::IdleArcade;

const char* LabelOf(IdleZoneKind kind)
{
    switch (kind)
    {
    case IdleZoneKind::Shelf:
        return "SHELF";
    case IdleZoneKind::Supply:
        return "SUPPLY";
    case IdleZoneKind::Bag:
        return "BIG BAG";
    case IdleZoneKind::Sign:
        return "SIGN";
    }
    // Reached only by a value outside the four kinds; the switch has no default, so compilers can
    // warn when a new kind lacks a label.
    return "ZONE";
}

// Unbought ground: a dark square a little below the floor, with a seam to its neighbours.
engine::Collider* BuildGround(engine::SceneObject& tile, const MapTileData&, float size)
{
    AddVisual(tile, "Ground", Shape::Box, {size - 0.2f, 0.1f, size - 0.2f}, MapLook().ground,
              {0.0f, -0.25f, 0.0f});
    return nullptr; // the walkable surface, not a collider, keeps the player on open floor
}

// Open floor in its display's colour, every other tile a shade lighter.
void BuildFloor(engine::SceneObject& display, const MapTileData& data, float size)
{
    const MapFloorLook& look = MapLook().FloorOf(data.DisplayTemplate);
    // Neighbours along x or y differ by one in the sum, so they never share a shade: tile (2, 3)
    // gives 5 and is light, (2, 4) gives 6 and is dark. A negative odd sum leaves -1, which also
    // counts as light.
    AddVisual(display, "Floor", Shape::Box, {size, 0.2f, size},
              (data.x + data.y) % 2 ? look.light : look.dark, {0.0f, -0.1f, 0.0f});
}

void BuildWall(engine::SceneObject& wall, float length)
{
    // The extra 0.3 equals the wall's thickness: each end reaches 0.15 further, so walls that meet
    // at a corner close it without a notch.
    AddVisual(wall, "Wall", Shape::Box, {length + 0.3f, 1.0f, 0.3f}, MapLook().wall, {0.0f, 0.5f, 0.0f});
}

void BuildPad(engine::SceneObject& pad)
{
    AddVisual(pad, "PadEdge", Shape::Box, {MAP_PAD_SIZE, 0.04f, MAP_PAD_SIZE}, IdleLook().padEdge,
              {0.0f, 0.02f, 0.0f});
    // Smaller than the edge piece by 0.15 on each side and slightly higher, so the edge shows as a
    // rim around it.
    AddVisual(pad, "Pad", Shape::Box, {MAP_PAD_SIZE - 0.3f, 0.06f, MAP_PAD_SIZE - 0.3f}, IdleLook().pad,
              {0.0f, 0.03f, 0.0f});
    pad.SetLayer(ZONE_TRIGGER_LAYER);
    // A trigger two units high standing on the ground, so it covers the body of a player on the
    // pad and not just the flat plate.
    AddBoxCollider(pad, {MAP_PAD_SIZE, 2.0f, MAP_PAD_SIZE}, {0.0f, 1.0f, 0.0f}, true);
    // Looked up once, here, so the unlock trigger must be on the pad before this callback runs.
    pad.AddComponent<PadCoinFeedback>()->m_Trigger = engine::WeakOf(pad.GetComponent<MapTileUnlockTrigger>());
}

void BuildLabel(engine::SceneObject& label, UnlockUI& ui)
{
    // Under the screens (sort order 0), as the zones' boards are.
    label.AddComponent<engine::Canvas>()->sortOrder = -1;
    AddAnchoredLabel(label, label, "Title", "EXPAND", 1.6f, 24, ui::Colors::TEXT);
    // The price starts out blank; the label is handed to the UnlockUI, which holds it from here
    // on.
    ui.CoinLabel = engine::WeakOf(AddAnchoredLabel(label, label, "Price", "", 0.4f, 34, ui::Colors::COIN));
}

IZoneItem* BuildZoneItem(engine::SceneObject& object, const MapZoneData& data)
{
    IdleZoneEntry entry;
    entry.id = MapZoneId(data.ItemId);
    entry.kind = ZoneKindNamed(data.Zone).value_or(IdleZoneKind::Shelf); // the validator names others
    entry.label = LabelOf(entry.kind);
    entry.price = data.Cost;
    // Hidden both here by name and on the built zone below, so a zone does not show before its
    // part of the map is opened. Keep the two in step.
    entry.defaultState = "HIDDEN";
    // The item's object already stands and turns where the map puts it.
    engine::SceneObject* built = MakeShopZoneTemplate(entry)(&object);
    auto* zone = built->GetComponent<ShopZone>();
    zone->UniqueZoneId = entry.id;
    zone->DefaultState = Tarvix::Tech::IZone::States::HIDDEN;
    auto* item = object.AddComponent<ShopZoneItem>();
    // Links the map's item to the zone just built; BuildMap gets the item back, not the zone.
    item->Follow(*zone);
    return item;
}
} // namespace

std::string MapZoneId(int zoneItemId)
{
    // Item 7 becomes "MAP_ZONE_7". The number is all that tells the ids apart, so two items with
    // the same number would share one zone id.
    return "MAP_ZONE_" + std::to_string(zoneItemId);
}

Tarvix::Tech::ObjectTemplate MakeShopMapTemplate(std::shared_ptr<const MapLayout> map)
{
    // The shared pointer is captured by value, so the layout lives as long as the template does,
    // and each call builds a fresh level from it. The layout must not be null, as it is
    // dereferenced below without a test.
    return [map](engine::SceneObject* parent) -> engine::SceneObject*
    {
        engine::SceneObject* root = MakeChild(parent, SHOP_MAP_NAME);
        root->AddComponent<Tarvix::Tech::HCLevelObject>();
        MapParts parts;
        parts.tile = BuildGround;
        parts.display = BuildFloor;
        parts.wall = BuildWall;
        parts.pad = BuildPad;
        parts.label = BuildLabel;
        parts.zone = BuildZoneItem;
        BuildMap(*map, *root, parts);
        return root;
    };
}

} // namespace game
