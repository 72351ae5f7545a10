#pragma once
#include "flow/ILevelConfig.h"

#include <memory>
#include <vector>

namespace Tarvix::Tech
{

// The level list of the persistent level manager; level 1 is the first entry.
struct LevelListSO
{
    std::vector<std::shared_ptr<ILevelConfig>> Levels;
};

} // namespace Tarvix::Tech
