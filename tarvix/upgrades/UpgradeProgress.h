#pragma once
#include <cstdint>

namespace Tarvix::Tech
{

// Which cost progression an upgrade follows.
enum class UpgradeProgress : std::int32_t
{
    LINEAR = 0,
    NON_LINEAR = 1,
    MULTIPLICATIVE = 2,
    EXPONENTIAL = 3,
    RIGGED = 4,
};

} // namespace Tarvix::Tech
