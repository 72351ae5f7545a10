#include "engine/input/FingerRouter.h"

#include "engine/core/WorldService.h"

namespace engine
{

FingerRouter* FingerRouter::Find(const World& world)
{
    // The registry only compares the world's address.
    return WorldService<FingerRouter>::Find(const_cast<World&>(world));
}

} // namespace engine
