#pragma once
// The shop's customer as a template (the pool "IACustomer"): a crowd agent in a shirt of one of a
// few colours, a bag it carries its goods in, a dark ground marker under it.
#include "engine/pool/ObjectPool.h"

#include <string>

namespace engine
{
class SceneObject;
class World;
} // namespace engine

namespace game
{

engine::SceneObject* BuildIACustomer(engine::World& world);

// The factory of the customer pool's template key ("IACustomer"); empty for any other key.
engine::PoolFactory CustomerPoolTemplate(const std::string& templateKey);

} // namespace game
