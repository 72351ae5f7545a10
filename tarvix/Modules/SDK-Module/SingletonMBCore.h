#pragma once
// Shared body of the scene singletons: a cached lookup of the one active component of T in the
// open scenes. It never creates an object; a destroyed instance reads as absent and is searched again.
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/core/World.h"

#include <mutex>

namespace Tarvix::Tech::detail
{

template <class T, class Tag>
class SingletonMBCore : public engine::Component
{
public:
    static T* Instance()
    {
        std::lock_guard<std::mutex> guard(_lock);
        if (T* live = _instance.Get())
            return live;
        engine::World* world = engine::World::Current();
        if (!world)
            return nullptr;
        // Derived classes count: BaseGameManager::Instance() finds the scene's GameManager.
        const std::vector<T*> found = world->FindObjectsAssignableTo<T>();
        _instance = found.empty() ? engine::Weak<T>() : engine::WeakOf(found.front());
        if (found.size() > 1)
            engine::Log::Warning(engine::ShortTypeName<T>(),
                                 "There is more than one manager of this type in this scene : " +
                                     engine::ShortTypeName<T>());
        return _instance.Get();
    }

    static void SetActive(bool _Active)
    {
        if (T* t = Instance())
            t->GetSceneObject().SetActive(_Active);
    }

    static bool IsQuitting() { return _isQuitting; }

    void OnApplicationQuit() override { _isQuitting = true; }
    void OnDestroy() override { OnDestroySpecific(); }

protected:
    virtual void OnDestroySpecific() {}

    static inline engine::Weak<T> _instance;
    static inline std::mutex _lock;
    static inline bool _isQuitting = false;
};

} // namespace Tarvix::Tech::detail
