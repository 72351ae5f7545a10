/*
 * Listens to the instantiator on its own object and starts one delay routine per spawned copy,
 * then hands the copy to the subclass's HandleDestroy.
 */
#include "currency/IStylishDestroyer.h"

#include "engine/core/Assert.h"
#include "engine/core/SceneObject.h"

namespace Tarvix::Tech
{

void IStylishDestroyer::Awake()
{
    IStylishInstantiator* instantiator = GetSceneObject().GetComponent<IStylishInstantiator>();
    TARVIX_ASSERT(instantiator != nullptr, "a stylish destroyer needs an instantiator on its object");
    Instantiator = engine::WeakOf(instantiator);
    m_Subscription = instantiator->OnInstantiationDone.Add([this](engine::SceneObject* go) { Destroy(go); });
}

void IStylishDestroyer::OnDestroy()
{
    // The subscribed callback captures this, so it is removed before the component goes, if the
    // instantiator still exists.
    if (IStylishInstantiator* instantiator = Instantiator.Get())
        instantiator->OnInstantiationDone.Remove(m_Subscription);
}

void IStylishDestroyer::Destroy(engine::SceneObject* go)
{
    if (go)
        StartRoutine(DestroyAfter(go->Handle()));
}

engine::Routine IStylishDestroyer::DestroyAfter(engine::Weak<engine::SceneObject> go)
{
    co_await engine::WaitForSeconds{Delay};
    // A copy that disappeared during the delay is skipped.
    if (engine::SceneObject* object = go.Get())
        HandleDestroy(*object);
}

} // namespace Tarvix::Tech
