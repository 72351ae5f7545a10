#pragma once
// The global pools the shipped game installs (game/assets/pools/PoolSet.json) and the templates
// their keys name.
#include "engine/pool/ObjectPool.h"

#include <string>
#include <vector>

namespace engine
{
class PoolSet;
}

namespace game
{

// The factory of a pool template key, or an empty one for a key no template answers to.
engine::PoolFactory ShippedPoolTemplate(const std::string& templateKey);

// Registers every pool of the shipped pool set, making each pool's initial objects. Returns the
// problems found (file, field and value), empty when every pool was installed.
std::vector<std::string> InstallShippedPools(engine::PoolSet& pools);

} // namespace game
