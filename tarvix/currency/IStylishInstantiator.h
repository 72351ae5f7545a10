#pragma once
// Spawns copies of a template in some styled way; a destroyer on the same object hears each copy.
#include "engine/core/Component.h"
#include "engine/core/ListenerList.h"
#include "flow/GameConfig.h"

namespace engine
{
class SceneObject;
}

namespace Tarvix::Tech
{

class IStylishInstantiator : public engine::Component
{
public:
    using OnInstantiationDoneEvent = engine::SceneObject*;

    void Instantiate() { HandleInstantiate(); }

    // Editor-set.
    ObjectTemplate Template;
    int ObjectCount = 0;
    float DelayBetweenSpawns = 0.0f; // seconds, scaled game time

    engine::ListenerList<engine::SceneObject*> OnInstantiationDone;

protected:
    virtual void HandleInstantiate() = 0;
};

} // namespace Tarvix::Tech
