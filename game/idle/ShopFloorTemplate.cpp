/*
 * Makes a template that, when run, builds the fixed shop under a parent: a root with the shop's
 * rules, then the fittings, the customer floor, the doors and the shop's own panels. IdleShop and
 * CustomerFloor tie it together: the shop keeps handles to the fittings' root objects, the floor
 * keeps weak references to their Shelf and Till components. Order matters, since LetCustomersIn
 * reads the shop's m_Floor and so must run after it is set.
 */
#include "game/idle/ShopFloorTemplate.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "flow/HCLevelObject.h"
#include "game/idle/IdleLevel.h"
#include "game/idle/IdleMaterials.h"
#include "game/idle/IdlePlayerTemplate.h"
#include "game/idle/IdleShop.h"
#include "game/idle/NewWorldPanel.h"
#include "game/idle/ShopFittings.h"
#include "game/idle/WorldCompletion.h"
#include "game/idle/customers/CustomerFloor.h"
#include "game/idle/customers/ShopCustomerManager.h"
#include "game/idle/stock/Shelf.h"
#include "game/idle/stock/Till.h"
#include "game/idle/upgrades/UpgradeDesk.h"
#include "game/templates/Visuals.h"

namespace game
{
namespace
{
// Lays one slab and stripes across it. With a floor from z = -10 to 10 the stripes are centred on
// -8, -4, 0, 4 and 8, each 2 deep with 2 between them. Their tops are at 0.015, just above the
// slab, so the two surfaces do not coincide.
void BuildFloor(engine::SceneObject& root, const IdleWorldAsset& world)
{
    const glm::vec2 size = world.floorMax - world.floorMin;
    const glm::vec2 centre = (world.floorMax + world.floorMin) * 0.5f;
    // The slab is 0.2 thick and centred at -0.1, which puts its top at height 0, the level the
    // navigation box uses too.
    AddVisual(root, "Floor", Shape::Box, {size.x, 0.2f, size.y}, IdleLook().floor,
              {centre.x, -0.1f, centre.y});
    // Stripes of tiles, so walking reads as moving.
    for (float z = world.floorMin.y + 2.0f; z < world.floorMax.y; z += 4.0f)
        AddVisual(root, "Tiles", Shape::Box, {size.x, 0.02f, 2.0f}, IdleLook().floorTile,
                  {centre.x, 0.005f, z});
}

// The doors, and the scene's customer manager pointed at them and at this floor.
void LetCustomersIn(engine::SceneObject& root, IdleShop& shop, const IdleWorldAsset& world)
{
    // A scene may have no customer manager: the doors are still drawn, but no spawn or exit points
    // are made and the shop's m_Customers is left as it was.
    const auto managers = root.GetWorld().FindObjectsAssignableTo<ShopCustomerManager>(true);
    ShopCustomerManager* customers = managers.empty() ? nullptr : managers.front();
    for (const glm::vec3& at : world.customerSpawns)
    {
        // Raised by 0.03, the 0.05 thick mat has its underside at 0.005, clear of the slab's top.
        AddVisual(root, "Door", Shape::Box, {2.4f, 0.05f, 1.2f}, IdleLook().door,
                  at + glm::vec3(0, 0.03f, 0));
        if (customers)
            customers->m_SpawnPoints.push_back(MakeChild(&root, "CustomerSpawn", at)->Handle());
    }
    for (const glm::vec3& at : world.customerExits)
    {
        AddVisual(root, "Exit", Shape::Box, {2.4f, 0.05f, 1.2f}, IdleLook().door,
                  at + glm::vec3(0, 0.03f, 0));
        if (customers)
            customers->m_ExitPoints.push_back(MakeChild(&root, "CustomerExit", at)->Handle());
    }
    if (!customers)
        return;
    // The link goes both ways: the manager takes the floor and the customer cap as they stand at
    // this moment, and the shop gets the manager so it can reach it later.
    customers->m_Floor = shop.m_Floor;
    customers->m_CustomerCap = shop.CustomerCap();
    shop.m_Customers = engine::WeakOf(customers);
}

engine::SceneObject* Place(engine::SceneObject* fitting, const glm::vec3& at)
{
    // The position is local, so the asset's points count from the shop floor's root.
    fitting->GetTransform().SetLocalPosition(at);
    return fitting;
}
} // namespace

Tarvix::Tech::ObjectTemplate MakeShopFloorTemplate(const IdleWorldAsset& world)
{
    // The asset is captured by value, so the template can run after the caller's copy is gone, and
    // more than once.
    return [world](engine::SceneObject* parent) -> engine::SceneObject*
    {
        engine::SceneObject* root = MakeChild(parent, SHOP_FLOOR_NAME);
        root->AddComponent<Tarvix::Tech::HCLevelObject>();
        auto* shop = root->AddComponent<IdleShop>();
        shop->m_World = world;
        if (world.map.empty()) // a tiled world's tiles are its floor
            BuildFloor(*root, world);
        shop->m_Supplies.push_back(Place(BuildSupplyFitting(*root), world.supply)->Handle());
        auto* floor = root->AddComponent<CustomerFloor>();
        floor->m_ItemsPerCustomer = world.itemsPerCustomer;
        shop->m_Floor = engine::WeakOf(floor);
        for (const glm::vec3& at : world.shelves)
        {
            engine::SceneObject* shelf = Place(BuildShelfFitting(*root), at);
            shop->m_Shelves.push_back(shelf->Handle());
            floor->m_Shelves.push_back(engine::WeakOf(shelf->GetComponent<Shelf>()));
        }
        // The scene's player mans the till.
        engine::SceneObject* player = root->GetWorld().FindObjectByName(IDLE_PLAYER_NAME);
        engine::SceneObject* till = Place(BuildTillFitting(*root, player, world.billValue), world.till);
        shop->m_Till = till->Handle();
        floor->m_Till = engine::WeakOf(till->GetComponent<Till>());
        LetCustomersIn(*root, *shop, world);
        BuildUpgradeDesk(*root, *shop);
        BuildWorldCompletion(*root);
        BuildNewWorldPanel(*root);
        return root;
    };
}

} // namespace game
