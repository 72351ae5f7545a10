/*
 * Answers name and pool questions about item kinds by a linear search of one constant table.
 * PoolId prefers a kind's mark and falls back to Name, which itself falls back to the number for a
 * kind the table lacks. FromName searches the same table the other way.
 */
#include "idlearcade/items/ItemTypePoolId.h"

#include <array>
#include <utility>

namespace Tarvix::Tech::IdleArcade
{
namespace
{
struct KindEntry
{
    Item::Type type;
    const char* name;
    const char* poolMark; // null: no mark
};

// A new kind needs a row and a larger count. A count beyond the rows leaves entries with a null
// name, which FromName would compare against.
constexpr std::array<KindEntry, 6> KINDS{{
    {Item::Type::Derringer, "Derringer", nullptr},
    {Item::Type::Pistol, "Pistol", "Pistol"},
    {Item::Type::BlackMetal, "BlackMetal", "BlackMetal"},
    {Item::Type::MoneyBill, "MoneyBill", "MoneyBill"},
    {Item::Type::Dagger, "Dagger", nullptr},
    {Item::Type::CarryBag, "CarryBag", nullptr},
}};

const KindEntry* Find(Item::Type itemType)
{
    for (const KindEntry& entry : KINDS)
        if (entry.type == itemType)
            return &entry;
    return nullptr;
}
} // namespace

std::string ItemTypeExtentions::Name(Item::Type itemType)
{
    const KindEntry* entry = Find(itemType);
    // A value outside the table, say 9, becomes "9", and PoolId then returns that too.
    return entry ? entry->name : std::to_string(static_cast<std::int32_t>(itemType));
}

std::optional<ItemTypePoolId> ItemTypeExtentions::PoolIdMark(Item::Type itemType)
{
    const KindEntry* entry = Find(itemType);
    if (!entry || !entry->poolMark)
        return std::nullopt;
    return ItemTypePoolId(entry->poolMark);
}

std::string ItemTypeExtentions::PoolId(Item::Type itemType)
{
    if (std::optional<ItemTypePoolId> mark = PoolIdMark(itemType))
        return mark->PoolId();
    return Name(itemType);
}

std::optional<Item::Type> ItemTypeExtentions::FromName(const std::string& name)
{
    // The match is exact, so "pistol" finds nothing.
    for (const KindEntry& entry : KINDS)
        if (name == entry.name)
            return entry.type;
    return std::nullopt;
}

} // namespace Tarvix::Tech::IdleArcade
