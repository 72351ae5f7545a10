#pragma once
// A module's state per world (tweens, physics, navigation), installed on first use. A stage hook of
// the world owns it, so it goes when its world goes; the registry here only watches it, and a new
// world at a dead one's address starts afresh.
#include "engine/core/World.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine
{

template <class T>
class WorldService
{
public:
    // The world's service, or nullptr when none was installed (never installs).
    static T* Find(World& world)
    {
        for (auto& [owner, service] : Registry())
            if (owner == &world)
                if (auto live = service.lock())
                    return live.get();
        return nullptr;
    }

    // Installs `service` in `world`, run by `tick` once per `stage` (an empty tick only ties its life
    // to the world's).
    static T& Install(World& world, std::shared_ptr<T> service, FrameStage stage,
                      std::function<void(T&)> tick = {})
    {
        auto& registry = Registry();
        registry.erase(std::remove_if(registry.begin(), registry.end(),
                                      [&](const auto& entry)
                                      { return entry.first == &world || entry.second.expired(); }),
                       registry.end());
        world.AddStageHook(stage,
                           [service, tick = std::move(tick)]
                           {
                               if (tick)
                                   tick(*service);
                           });
        registry.emplace_back(&world, service);
        return *service;
    }

private:
    static std::vector<std::pair<World*, std::weak_ptr<T>>>& Registry()
    {
        static std::vector<std::pair<World*, std::weak_ptr<T>>> registry;
        return registry;
    }
};

} // namespace engine
