/*
 * Makes a template that builds one zone for sale: a ShopZone on the root, with its content, price
 * board and trigger as children. The zone holds weak references to the display on its content and
 * to the unlock UI on its board, and the trigger points back at the zone. The shop is looked up in
 * the world while the zone is being built, so it has to exist by then for the zone to be linked to
 * it.
 */
#include "game/idle/ShopZoneTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/idle/IdleMaterials.h"
#include "game/idle/IdleShop.h"
#include "game/idle/ShopFittings.h"
#include "game/idle/ShopZone.h"
#include "game/idle/WorldAnchoredUI.h"
#include "game/idle/customers/CustomerFloor.h"
#include "game/idle/stock/Shelf.h"
#include "game/templates/Visuals.h"
#include "game/ui/UIBuilder.h"
#include "idlearcade/zones/ZoneDisplay.h"
#include "idlearcade/zones/ZoneTrigger.h"
#include "idlearcade/zones/ZoneUnlockUI.h"

namespace game
{
namespace
{
Tarvix::Tech::ZoneUnlockUI* BuildPriceBoard(engine::SceneObject& root, const IdleZoneEntry& entry)
{
    engine::SceneObject* board = MakeChild(&root, "PriceBoard");
    AddVisual(*board, "PadEdge", Shape::Box, {ZONE_PAD_SIZE, 0.04f, ZONE_PAD_SIZE}, IdleLook().padEdge,
              {0.0f, 0.02f, 0.0f});
    // The pad is 2.1 wide on an edge of 2.4, which leaves a border of 0.15 on each side; its top
    // at 0.06 stands above the edge's 0.04, so the edge does not cover it.
    AddVisual(*board, "Pad", Shape::Box, {ZONE_PAD_SIZE - 0.3f, 0.06f, ZONE_PAD_SIZE - 0.3f}, IdleLook().pad,
              {0.0f, 0.03f, 0.0f});
    // Under the screens (sort order 0): the start screen and its hint are read over the boards.
    board->AddComponent<engine::Canvas>()->sortOrder = -1;
    // The board is both the canvas and the object followed: the title floats 1.6 units above it,
    // the price 0.4.
    AddAnchoredLabel(*board, *board, "Title", entry.label, 1.6f, 24, ui::Colors::TEXT);
    engine::Text* price =
        AddAnchoredLabel(*board, *board, "Price", std::to_string(entry.price), 0.4f, 34, ui::Colors::COIN);
    auto* unlock = board->AddComponent<Tarvix::Tech::ZoneUnlockUI>();
    // The same price fills the text above and the unlock value, so the two start out equal.
    unlock->BaseUnlockValue = entry.price;
    unlock->CoinText = engine::WeakOf(price);
    return unlock;
}

void BuildTrigger(engine::SceneObject& root, ShopZone& zone)
{
    engine::SceneObject* trigger = MakeChild(&root, "Trigger");
    trigger->SetLayer(ZONE_TRIGGER_LAYER);
    // The box has the pad's full width and, 2 high and centred at 1, reaches up from the floor.
    AddBoxCollider(*trigger, {ZONE_PAD_SIZE, 2.0f, ZONE_PAD_SIZE}, {0.0f, 1.0f, 0.0f}, true);
    // The type argument is written out to get a handle to the IZone interface rather than to
    // ShopZone.
    trigger->AddComponent<Tarvix::Tech::ZoneTrigger>()->m_Zone = engine::WeakOf<Tarvix::Tech::IZone>(&zone);
}
} // namespace

Tarvix::Tech::ObjectTemplate MakeShopZoneTemplate(const IdleZoneEntry& entry)
{
    // The entry is captured by value, so the template does not depend on the caller's entry
    // staying alive.
    return [entry](engine::SceneObject* parent) -> engine::SceneObject*
    {
        engine::SceneObject* root = MakeChild(parent, "Zone_" + entry.id);
        // Content, board and trigger are children of this root, so one turn here moves them
        // together.
        root->GetTransform().SetLocalEulerAngles({0.0f, entry.yawDegrees, 0.0f});
        auto* zone = root->AddComponent<ShopZone>();
        zone->m_Kind = entry.kind;
        zone->m_Shop = engine::WeakOf(FindIdleShop(root->GetWorld()));
        engine::SceneObject* content = BuildZoneContent(*root, entry.kind);
        auto* display = content->AddComponent<Tarvix::Tech::ZoneDisplay>();
        display->m_TweenTarget = content->Handle();
        zone->m_Content = content->Handle();
        // A shelf for sale is already one of the customers' shelves: closed while its zone hides it.
        IdleShop* shop = zone->m_Shop.Get();
        // Content without a Shelf component, such as a sign, adds nothing to the customers'
        // shelves; nor does a shelf when no shop or floor is found.
        if (Shelf* shelf = content->GetComponent<Shelf>(); shelf && shop && shop->m_Floor)
            shop->m_Floor->m_Shelves.push_back(engine::WeakOf(shelf));
        zone->ZoneDisplay = engine::WeakOf(display);
        zone->ZoneUnlockUI = engine::WeakOf(BuildPriceBoard(*root, entry));
        BuildTrigger(*root, *zone);
        return root;
    };
}

} // namespace game
