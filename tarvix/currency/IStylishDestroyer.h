#pragma once
// Removes each copy that the instantiator on the same object spawns, Delay seconds (scaled) after
// its spawn, in some styled way. An object with a destroyer and no instantiator is a scene fault.
#include "currency/IStylishInstantiator.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace Tarvix::Tech
{

class IStylishDestroyer : public engine::Component
{
public:
    void Awake() override;
    void OnDestroy() override;
    void Destroy(engine::SceneObject* go);

    // Editor-set.
    float Delay = 5.0f;
    engine::Weak<IStylishInstantiator> Instantiator;

protected:
    virtual void HandleDestroy(engine::SceneObject& go) = 0;

private:
    engine::Routine DestroyAfter(engine::Weak<engine::SceneObject> go);
    int m_Subscription = 0;
};

} // namespace Tarvix::Tech
