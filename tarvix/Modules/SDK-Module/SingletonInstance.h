#pragma once
// A component that is the one instance of T: created on demand, survives scene loads, and removes
// any duplicate that a scene reload brings back. Static state is separate per T.
#include "engine/core/Handle.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

namespace Tarvix::Tech
{

template <class T>
class SingletonInstance : public engine::Component
{
public:
    // The live instance; searches the open scenes, then creates one, when none is registered.
    static T* Instance()
    {
        if (T* live = instance.Get())
            return live;
        engine::World* world = engine::World::Current();
        if (!world)
            return nullptr;
        const std::vector<T*> found = world->FindObjectsAssignableTo<T>();
        if (!found.empty())
        {
            instance = engine::WeakOf(found.front());
            return found.front();
        }
        engine::SceneObject* object = world->CreateObject(engine::ShortTypeName<T>());
        T* created = object->AddComponent<T>(); // its Awake registers it and runs Setup
        if (!instance.Get())
            instance = engine::WeakOf(created);
        return created;
    }
    static bool HasInstance() { return instance.Get() != nullptr; }
    // The live instance, or nullptr: searches the open scenes like Instance() but never creates one.
    static T* Find()
    {
        if (T* live = instance.Get())
            return live;
        engine::World* world = engine::World::Current();
        const std::vector<T*> found = world ? world->FindObjectsAssignableTo<T>() : std::vector<T*>{};
        return found.empty() ? nullptr : found.front();
    }

    void Awake() override
    {
        T* self = static_cast<T*>(this);
        T* registered = instance.Get();
        if (registered && registered != self)
        {
            // A duplicate (the first scene loaded again): remove its whole object.
            GetWorld().Destroy(&GetSceneObject());
            return;
        }
        instance = engine::WeakOf(self);
        Setup();
        GetWorld().DontDestroyOnLoad(&GetSceneObject());
    }

protected:
    virtual void Setup() {}

    static inline engine::Weak<T> instance;
};

} // namespace Tarvix::Tech
