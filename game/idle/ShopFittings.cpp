/*
 * Puts together each fitting as a root object with box visuals, and gives the supply, the shelf
 * and the till the stock component that makes them work. The bag stand and the sign post are looks
 * only. No root is given a position here, so a caller that wants one elsewhere moves it
 * afterwards.
 */
#include "game/idle/ShopFittings.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/idle/IdleMaterials.h"
#include "game/idle/stock/Shelf.h"
#include "game/idle/stock/SupplyPoint.h"
#include "game/idle/stock/Till.h"
#include "game/templates/Visuals.h"

namespace game
{

engine::SceneObject* BuildSupplyFitting(engine::SceneObject& parent)
{
    engine::SceneObject* root = MakeChild(&parent, "Supply");
    // Sizes are full extents and the last vector is the box's centre, so a pallet 0.25 high
    // centred at 0.125 rests on the floor.
    AddVisual(*root, "Pallet", Shape::Box, {2.2f, 0.25f, 2.2f}, IdleLook().supply, {0.0f, 0.125f, 0.0f});
    AddSupplyPoint(*root, SHOP_GOODS);
    return root;
}

engine::SceneObject* BuildShelfFitting(engine::SceneObject& parent)
{
    engine::SceneObject* root = MakeChild(&parent, "Shelf");
    AddVisual(*root, "Back", Shape::Box, {3.0f, 1.6f, 0.3f}, IdleLook().shelf, {0.0f, 0.8f, 0.45f});
    // The board spans z -0.5 to 0.5 and the back 0.3 to 0.6, so they overlap and leave no gap.
    AddVisual(*root, "Board", Shape::Box, {3.0f, 0.12f, 1.0f}, IdleLook().shelf, {0.0f, 0.6f, 0.0f});
    AddShelf(*root, SHOP_GOODS);
    return root;
}

engine::SceneObject* BuildTillFitting(engine::SceneObject& parent, engine::SceneObject* player, int billValue)
{
    engine::SceneObject* root = MakeChild(&parent, "Till");
    AddVisual(*root, "Counter", Shape::Box, {2.6f, 1.0f, 1.2f}, IdleLook().till, {0.0f, 0.5f, 0.0f});
    // Centred at 1.2 and 0.4 high, the register starts at 1.0, which is the counter's top;
    // changing one height means moving the other.
    AddVisual(*root, "Register", Shape::Box, {0.6f, 0.4f, 0.5f}, IdleLook().bill, {-0.6f, 1.2f, 0.0f});
    AddTill(*root, player, billValue);
    return root;
}

engine::SceneObject* BuildBagStand(engine::SceneObject& parent)
{
    engine::SceneObject* root = MakeChild(&parent, "BagStand");
    AddVisual(*root, "Table", Shape::Box, {1.6f, 0.7f, 1.0f}, IdleLook().shelf, {0.0f, 0.35f, 0.0f});
    // The table's top is at 0.7, and the bag reaches from there to 1.4.
    AddVisual(*root, "Bag", Shape::Box, {0.8f, 0.7f, 0.5f}, IdleLook().bag, {0.0f, 1.05f, 0.0f});
    return root;
}

engine::SceneObject* BuildSignPost(engine::SceneObject& parent)
{
    engine::SceneObject* root = MakeChild(&parent, "SignPost");
    AddVisual(*root, "Post", Shape::Box, {0.2f, 2.4f, 0.2f}, IdleLook().till, {0.0f, 1.2f, 0.0f});
    // The board covers heights 1.7 to 2.7, hiding the post's top at 2.4.
    AddVisual(*root, "Board", Shape::Box, {2.0f, 1.0f, 0.15f}, IdleLook().sign, {0.0f, 2.2f, 0.0f});
    return root;
}

engine::SceneObject* BuildZoneContent(engine::SceneObject& parent, IdleZoneKind kind)
{
    switch (kind)
    {
    case IdleZoneKind::Shelf:
        return BuildShelfFitting(parent);
    case IdleZoneKind::Supply:
        return BuildSupplyFitting(parent);
    case IdleZoneKind::Bag:
        return BuildBagStand(parent);
    case IdleZoneKind::Sign:
        return BuildSignPost(parent);
    }
    // Reached by a kind that no case names; it gets a shelf, so the caller still has a fitting to
    // add components to.
    return BuildShelfFitting(parent);
}

} // namespace game
