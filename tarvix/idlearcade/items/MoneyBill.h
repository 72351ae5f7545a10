#pragma once
// A money bill: the item a customer pays with. Bills live in the global pool "MoneyBill".
#include "idlearcade/items/Item.h"

namespace Tarvix::Tech::IdleArcade
{

class MoneyBill : public Item
{
public:
    static constexpr const char* POOL_ID = "MoneyBill";

    Type ItemType() const override { return Type::MoneyBill; }
};

} // namespace Tarvix::Tech::IdleArcade
