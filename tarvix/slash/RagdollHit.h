#pragma once
// Takes the cut as a ragdoll: the animator stops, the limbs fall, and hip and spine are pushed
// away from the player. The push is not normalised: it grows with the distance to the player.
#include "slash/IEnemyHitHandler.h"

#include <glm/glm.hpp>

namespace Tarvix::Tech
{

class RagdollHit : public IEnemyHitHandler
{
public:
    float m_Force = 100.0f;
    glm::vec3 m_ForceDirectionOffset{0.0f};

    void HandleHit(const glm::vec3& direction) override;
};

} // namespace Tarvix::Tech
