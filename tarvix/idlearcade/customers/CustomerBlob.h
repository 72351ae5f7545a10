#pragma once
// A customer's ground marker: a child that keeps one world orientation however its customer turns.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine
{
class Transform;
}

namespace Tarvix::Tech::IdleArcade
{

class CustomerBlob : public engine::Component
{
public:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Transform* m_Parent = nullptr; // the customer's own transform, which outlives this child
};

} // namespace Tarvix::Tech::IdleArcade
