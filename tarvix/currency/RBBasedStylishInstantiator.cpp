/*
 * A routine makes ObjectCount copies one by one, and each is placed and kicked before
 * OnInstantiationDone hands it to the listeners.
 */
#include "currency/RBBasedStylishInstantiator.h"

#include "engine/core/Assert.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

namespace Tarvix::Tech
{

void RBBasedStylishInstantiator::HandleInstantiate()
{
    StartRoutine(SpawnAll());
}

engine::Routine RBBasedStylishInstantiator::SpawnAll()
{
    for (int i = 0; i < ObjectCount; ++i)
    {
        SpawnOne();
        // The wait follows the copy just made: with a delay of 0.1, copy 1 comes one frame after
        // copy 0, copy 2 comes 0.1 s later and copy 3 another 0.2 s after that.
        if (i == 0)
            co_await engine::NextFrame{};
        else
            co_await engine::WaitForSeconds{DelayBetweenSpawns * static_cast<float>(i)};
    }
}

glm::vec3 RBBasedStylishInstantiator::Draw()
{
    return {m_Random.Range(m_XForceMinMax.x, m_XForceMinMax.y),
            m_Random.Range(m_YForceMinMax.x, m_YForceMinMax.y),
            m_Random.Range(m_ZForceMinMax.x, m_ZForceMinMax.y)};
}

void RBBasedStylishInstantiator::SpawnOne()
{
    TARVIX_ASSERT(static_cast<bool>(Template), "RBBasedStylishInstantiator has no template");
    engine::SceneObject* copy = Template(nullptr);
    TARVIX_ASSERT(copy != nullptr, "RBBasedStylishInstantiator: the template made nothing");
    copy->GetTransform().SetPosition(GetTransform().Position());
    auto* body = copy->GetComponent<engine::Rigidbody>();
    TARVIX_ASSERT(body != nullptr, "RBBasedStylishInstantiator: the template carries no Rigidbody");
    body->SyncFromTransform();
    // Force and torque are separate draws from the same ranges; with the defaults each has only a
    // y part, between 2 * 20 = 40 and 10 * 20 = 200.
    body->AddForce(Draw() * m_Force);
    body->AddTorque(Draw() * m_Torque);
    OnInstantiationDone.Invoke(copy);
}

} // namespace Tarvix::Tech
