#pragma once
// The named things of the idle-arcade shop floor that are upgraded level by level; each value is
// one persisted upgrade line, stored under its name.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tarvix::Tech
{

enum class Upgradable : std::int32_t
{
    CASHIER = 0,
    STYLIST_1 = 1,
    STYLIST_2 = 2,
    HAIRCUT_FEMALE = 3,
    HAIRCUT_MALE = 4,
    PLAYER = 5,
    HAIR_DYE = 6,
    STACK_SIZE = 7,
};

inline constexpr std::array<std::string_view, 8> UpgradableNames{
    "CASHIER", "STYLIST_1", "STYLIST_2", "HAIRCUT_FEMALE", "HAIRCUT_MALE", "PLAYER", "HAIR_DYE", "STACK_SIZE",
};

constexpr std::string_view NameOf(Upgradable u)
{
    return UpgradableNames[static_cast<std::size_t>(u)];
}

std::optional<Upgradable> UpgradableNamed(std::string_view name);

enum class GrowthFunction
{
    Exponential = 0,
    Linear = 1,
};

} // namespace Tarvix::Tech
