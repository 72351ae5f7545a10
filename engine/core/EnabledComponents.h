#pragma once
// A world's enabled components of one class, in the order they were enabled, kept by the class's
// own OnEnable and OnDisable: for lookups asked every frame that would otherwise walk every object.
// Handles, so a component destroyed without being disabled first (a world torn down) leaves no
// dangling entry.
#include "engine/core/Component.h"
#include "engine/core/WorldService.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace engine
{

template <class T>
class EnabledComponents
{
public:
    static void Add(T& component)
    {
        World& world = component.GetWorld();
        EnabledComponents* enabled = WorldService<EnabledComponents>::Find(world);
        if (!enabled)
            enabled = &WorldService<EnabledComponents>::Install(world, std::make_shared<EnabledComponents>(),
                                                                FrameStage::Render);
        enabled->m_List.push_back(WeakOf(&component));
    }

    static void Remove(T& component)
    {
        // While its world is torn down the list may already be gone.
        EnabledComponents* enabled = WorldService<EnabledComponents>::Find(component.GetWorld());
        if (!enabled)
            return;
        const Weak<T> self = WeakOf(&component);
        auto& list = enabled->m_List;
        list.erase(std::remove(list.begin(), list.end(), self), list.end());
    }

    // The live ones in `world`, in enabling order; nullptr when none was ever enabled there.
    static const std::vector<Weak<T>>* In(const World& world)
    {
        // The registry only compares the world's address.
        EnabledComponents* enabled = WorldService<EnabledComponents>::Find(const_cast<World&>(world));
        if (!enabled)
            return nullptr;
        auto& list = enabled->m_List;
        list.erase(std::remove_if(list.begin(), list.end(), [](const Weak<T>& c) { return !c; }), list.end());
        return &list;
    }

private:
    std::vector<Weak<T>> m_List;
};

} // namespace engine
