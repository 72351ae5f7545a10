#pragma once
// Which global pool holds the items of a kind. Some kinds carry a mark naming their pool; a kind
// without one is pooled under its own name, so every kind has a pool id:
//
//     ItemTypeExtentions::PoolId(Item::Type::Pistol)  -> "Pistol"  (its mark)
//     ItemTypeExtentions::PoolId(Item::Type::Dagger)  -> "Dagger"  (its name)
#include "idlearcade/items/Item.h"

#include <optional>
#include <string>

namespace Tarvix::Tech::IdleArcade
{

class ItemTypePoolId
{
public:
    explicit ItemTypePoolId(std::string id) : m_Id(std::move(id)) {}

    const std::string& PoolId() const { return m_Id; }
    void SetPoolId(std::string id) { m_Id = std::move(id); }

private:
    std::string m_Id;
};

namespace ItemTypeExtentions
{
// The kind's name as written in its enumeration ("Pistol", "MoneyBill", ...).
std::string Name(Item::Type itemType);
// The mark on a kind, if it carries one.
std::optional<ItemTypePoolId> PoolIdMark(Item::Type itemType);
// The mark's id, or the kind's name when it has no mark.
std::string PoolId(Item::Type itemType);
// The kind named `name`, if any.
std::optional<Item::Type> FromName(const std::string& name);
} // namespace ItemTypeExtentions

} // namespace Tarvix::Tech::IdleArcade
