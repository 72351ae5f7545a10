/*
 * Builds goods and bills out of simple boxes, and maps a pool's template key to the function that
 * builds its items. The pool calls the returned factory with a world whenever it wants a new
 * object; nothing is built when the key is looked up.
 */
#include "game/idle/stock/ItemTemplates.h"

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "game/templates/Visuals.h"
#include "idlearcade/items/GoodsItem.h"
#include "idlearcade/items/ItemTypePoolId.h"
#include "idlearcade/items/MoneyBill.h"

namespace game
{
namespace
{
using Tarvix::Tech::IdleArcade::Item;

// The materials are created once, on the first call, and shared by each good built afterwards.
// Changing one therefore recolours all the goods that use it. A type without its own case gets the
// neutral look.
const engine::MaterialRef& LookOf(Item::Type type)
{
    static const engine::MaterialRef pistol = engine::MakeMaterial("IdlePistol", {0.95f, 0.55f, 0.15f, 1.0f});
    static const engine::MaterialRef metal =
        engine::MakeMaterial("IdleBlackMetal", {0.22f, 0.22f, 0.26f, 1.0f});
    static const engine::MaterialRef other = engine::MakeMaterial("IdleGoods", {0.75f, 0.70f, 0.60f, 1.0f});
    switch (type)
    {
    case Item::Type::Pistol:
        return pistol;
    case Item::Type::BlackMetal:
        return metal;
    default:
        return other;
    }
}

const engine::MaterialRef& BillLook()
{
    static const engine::MaterialRef bill = engine::MakeMaterial("IdleBill", {0.35f, 0.80f, 0.40f, 1.0f});
    return bill;
}
} // namespace

engine::SceneObject* BuildGoodsItem(engine::World& world, Item::Type type)
{
    using namespace Tarvix::Tech::IdleArcade;
    engine::SceneObject* root = world.CreateObject(ItemTypeExtentions::Name(type));
    // The box is 0.3 * 0.9 = 0.27 high and centred at 0.135, so it rests on the root's origin.
    // Stacked at steps of GOODS_HEIGHT, goods keep a gap of 0.03 between them.
    AddVisual(*root, "Box", Shape::Box, {0.55f, GOODS_HEIGHT * 0.9f, 0.4f}, LookOf(type),
              {0.0f, GOODS_HEIGHT * 0.45f, 0.0f});
    root->AddComponent<GoodsItem>()->m_Type = type;
    return root;
}

engine::SceneObject* BuildMoneyBillItem(engine::World& world)
{
    engine::SceneObject* root = world.CreateObject("MoneyBill");
    // Half the note's thickness of 0.06 lifts it to 0.03, so it too rests on its origin.
    AddVisual(*root, "Note", Shape::Box, {0.5f, 0.06f, 0.28f}, BillLook(), {0.0f, 0.03f, 0.0f});
    root->AddComponent<Tarvix::Tech::IdleArcade::MoneyBill>();
    return root;
}

engine::PoolFactory ItemPoolTemplate(const std::string& templateKey)
{
    using namespace Tarvix::Tech::IdleArcade;
    if (templateKey == MoneyBill::POOL_ID)
        return [](engine::World& world) { return BuildMoneyBillItem(world); };
    // The type is captured by value because the factory outlives this loop. A new kind of good has
    // to be added to this list, or its key yields an empty factory.
    for (Item::Type goods : {Item::Type::Pistol, Item::Type::BlackMetal})
        if (templateKey == ItemTypeExtentions::PoolId(goods))
            return [goods](engine::World& world) { return BuildGoodsItem(world, goods); };
    return {};
}

} // namespace game
