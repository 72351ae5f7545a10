#pragma once
// A gun enemy's projectile: once sent it leaves its parent, faces its target and flies straight to it,
// and is destroyed (at the end of the frame) when it gets within 0.1 of it. The player destroys a
// bullet that reaches its trigger first.
#include "engine/core/Component.h"

#include <glm/glm.hpp>

namespace Tarvix::Tech
{

class Bullet : public engine::Component
{
public:
    static constexpr float ARRIVAL_DISTANCE = 0.1f;

    glm::vec3 m_TargetPos{0.0f};
    bool m_ShouldMove = false;
    float m_MoveSpeed = 10.0f;

    void MoveTo(const glm::vec3& position, float speed);
    void Update() override;
};

} // namespace Tarvix::Tech
