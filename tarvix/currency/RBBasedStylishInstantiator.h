#pragma once
// Spawns copies at its own position, each kicked by a random force and torque. Spawn i waits
// DelayBetweenSpawns * i after spawn i-1 (item 1 follows on the next frame): the gaps grow.
// The template must carry a Rigidbody; a copy without one is a template fault.
#include "currency/IStylishInstantiator.h"
#include "engine/core/Routine.h"
#include "engine/core/SeededRandom.h"

#include <glm/glm.hpp>

namespace Tarvix::Tech
{

class RBBasedStylishInstantiator : public IStylishInstantiator
{
public:
    glm::vec2 m_XForceMinMax{0.0f, 0.0f};
    glm::vec2 m_YForceMinMax{2.0f, 10.0f};
    glm::vec2 m_ZForceMinMax{0.0f, 0.0f};
    float m_Force = 20.0f;
    float m_Torque = 20.0f;
    engine::SeededRandom m_Random{0x5B1u};

protected:
    void HandleInstantiate() override;

private:
    engine::Routine SpawnAll();
    void SpawnOne();
    glm::vec3 Draw();
};

} // namespace Tarvix::Tech
