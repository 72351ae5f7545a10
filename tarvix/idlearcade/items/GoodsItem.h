#pragma once
// A good whose kind is set by its template (a pistol, a bar of black metal, ...): the items the shop
// stocks and sells. Money bills have their own class (MoneyBill.h).
#include "idlearcade/items/Item.h"

namespace Tarvix::Tech::IdleArcade
{

class GoodsItem : public Item
{
public:
    Type ItemType() const override { return m_Type; }

    // Template-set.
    Type m_Type = Type::Pistol;
};

} // namespace Tarvix::Tech::IdleArcade
